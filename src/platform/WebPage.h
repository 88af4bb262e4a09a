#pragma once
// Opens an address in the user's default web browser. Tests install a recorder.

#include <QString>
#include <functional>

namespace Platform {

void OpenWebPage(const QString& address);

// Replaces how pages are opened; an empty function restores the browser.
void setWebPageHandler(std::function<void(const QString& address)> handler);

} // namespace Platform
