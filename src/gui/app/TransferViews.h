#pragma once
// The views of bank reception and transmission, the question box, the data
// files' windows (sequence templates, update dialog) and start-up's model
// selection.

namespace GuiViews {
void InstallTransferViews();
} // namespace GuiViews
