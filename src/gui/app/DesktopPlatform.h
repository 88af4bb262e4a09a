#pragma once
// Installs the desktop's side of the platform seams that need Qt Widgets: the
// dialogs, the pop-up menus and the beep. Called once at start-up, before
// anything can ask a question (tests install their scripts after it).

void InstallDesktopPlatform();
