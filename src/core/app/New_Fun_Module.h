#pragma once
// Small helpers: fixed-width fields, clamping and centring a window.

#include <QByteArray>

class QWidget;

namespace New_Fun_Module {

// The bytes made exactly length long: cut, or filled with blanks.
QByteArray AssertString(const QByteArray& text, long long length);
// value clamped to low..high; low is tested first.
long long AssertSize(long long value, long long low, long long high);
// Shows the window and places it in the middle of the main screen's available area.
void CenterWithSize(QWidget* window);

} // namespace New_Fun_Module
