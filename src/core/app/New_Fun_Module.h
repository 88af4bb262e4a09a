#pragma once
// Small helpers: fixed-width fields and clamping. Centring a window
// (CenterWithSize) reopens this module with the windows.

#include <QByteArray>

namespace New_Fun_Module {

// The bytes made exactly length long: cut, or filled with blanks.
QByteArray AssertString(const QByteArray& text, long long length);
// value clamped to low..high; low is tested first.
long long AssertSize(long long value, long long low, long long high);

// Set when the X-Y pad window opens for the first time; never cleared.
extern bool MousePad_ON;

} // namespace New_Fun_Module
