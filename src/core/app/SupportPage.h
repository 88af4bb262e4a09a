#pragma once
// The maker's support and on-line help page: the one address that the about
// window shows and opens and that the editor's "Help On Line" opens.
// ZUVOV_VARNEL_SUPPORT_URL replaces it when it holds an http or https address.

#include <QString>

namespace SupportPage {

// The address used when no other is set.
QString DefaultAddress();
// The address in use.
QString Address();
// Opens the page in the default browser; when none opens it, tells the user
// the address, so that it can be opened by hand.
void Open();

} // namespace SupportPage
