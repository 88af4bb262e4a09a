#pragma once
// The model-selection dialog: shown at start-up while no Desktop or Keyboard
// model is stored. A choice is the only way out: it stores the model, writes
// the general settings file and closes.

#include <QDialog>

class ModelSelectionView;

class QLabel;
class QPushButton;

class SelectMO : public QDialog {
    Q_OBJECT
public:
    // The single dialog, created on first reference.
    static SelectMO* instance();
    // Start-up's model selection (App::StartMeUp) on this dialog; GuiViews::InstallAll
    // installs it.
    static ModelSelectionView& View();

    // The button standing for a model value (37 or 39); null for any other.
    QPushButton* Command1(int index) const;
    QLabel* StaticText1() const { return StaticText1_; }
    // The action of both buttons: index is the chosen model value.
    void Command1_Action(int index);
    // True once a button has been pressed.
    bool chosen() const { return chosen_; }

public slots:
    void reject() override; // Escape offers no way out

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SelectMO();

    QPushButton* keyboard_;
    QPushButton* desktop_;
    QLabel* StaticText1_;
    bool chosen_ = false;
};
