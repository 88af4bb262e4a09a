#pragma once
// Centring a window: the part of New_Fun_Module that moves windows.

class QWidget;

namespace New_Fun_Module {

// Shows the window and places it in the middle of the main screen's available area.
void CenterWithSize(QWidget* window);

} // namespace New_Fun_Module
