#pragma once
// A drawn one-line text label.

#include <QString>
#include <QWidget>

class KelLabel : public QWidget {
    Q_OBJECT
public:
    explicit KelLabel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    // Shows the text until the next caption is set.
    void setCaption(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
