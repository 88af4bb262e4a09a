#pragma once
// Opens an address in the user's default web browser. Tests install a recorder.

#include <QString>
#include <functional>

namespace Platform {

// False when no browser took the address.
bool OpenWebPage(const QString& address);

// Replaces how pages are opened; an empty function restores the browser.
void setWebPageHandler(std::function<bool(const QString& address)> handler);

} // namespace Platform
