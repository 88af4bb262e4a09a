#pragma once
// The roots' check that every hook is set. Each hooks struct lists its
// members in a Members function beside their declarations:
//
//     struct Installed {
//         std::function<void()> ShowEditor;
//         template <class F> void Members(F&& f) const { f("ShowEditor", ShowEditor); }
//     };
//
// and UnsetMembers names those left unset. It also adds up the size of the
// listed members: a member declared and not listed leaves the sum short of
// the struct's size, and is reported too, so none escapes the check.

#include <QString>
#include <QStringList>

#include <cstddef>

namespace HookMembers {

template <class Hooks>
void UnsetMembers(QStringList& unset, const QString& prefix, const Hooks& hooks)
{
    std::size_t listed = 0;
    hooks.Members([&](const char* name, const auto& member) {
        listed += sizeof(member);
        const QString full = prefix + QString::fromLatin1(name);
        if constexpr (requires { member.Members([](const char*, const auto&) {}); })
            UnsetMembers(unset, full + QLatin1Char('.'), member);
        else if (!member)
            unset.append(full);
    });
    if (listed != sizeof(Hooks))
        unset.append(prefix + QStringLiteral("(a member missing from Members)"));
}

// The members of one struct left unset, named "<holder>::<member>".
template <class Hooks>
void UnsetMembers(QStringList& unset, const char* holder, const Hooks& hooks)
{
    UnsetMembers(unset, QString::fromLatin1(holder) + QStringLiteral("::"), hooks);
}

} // namespace HookMembers
