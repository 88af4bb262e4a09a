#pragma once
// What every menu bar of the program shares: the bar only builds its menus
// and items, once, as one shared instance for the whole run; a window shows
// it by installing it, and decides what each item does by binding handlers
// to the items' command ids.
//
// An item is a QAction with its name (objectName), its caption as written
// ("&" marking the access key, "-" a separator) and its shortcut as written
// ("Cmd+Shift+Option+A", "F2": Cmd is the platform's primary shortcut
// modifier, Ctrl on Linux, and Option the Alt key) kept as the properties
// "Caption" and "Shortcut". A command item also
// carries its MenuCommand, whose name is the item's. The members of an item
// array share one command and one name under one parent and carry their
// "Index" (0, 1, 2); the handler gets it. A top-level menu is its QMenu's
// menuAction.
//
// A window keeps one menu bar of its own: installing a shared bar puts its
// menus into that bar in place of the ones shown before. Shortcuts act in the
// window whose bar shows the item, and only while that window is active; no
// shortcut reaches an item of a bar not on show.
//
// About, Preferences and Quit stay in the menus they are built into, on every
// platform; their kind is kept only as data.

#include "menus/MenuCommand.h"

#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <span>

class QAction;
class QMenu;

// What a window does for an item: the item array member's index, -1 for a
// single item.
using MenuHandler = std::function<void(int index)>;
// A window's handlers by the command they serve.
using MenuHandlerTable = std::map<MenuCommand, MenuHandler>;

class SharedMenuBar : public QMenuBar {
    Q_OBJECT
public:
    enum class Kind {
        Menu,        // a top-level menu
        Command,     // a plain item
        AppMenuItem, // an item the platform may show in its application menu
        QuitItem,    // the platform's quit command
        Separator,
        SubMenu,     // a header that opens the items below it
        // An item of empty caption, under a plain entry or in a sub-menu:
        // kept in its place, never shown or chosen.
        Child,
    };

    // One item of a menu as its builder appends it, in menu order: a command
    // item by its id, which names it, and every other item (separator,
    // sub-menu header, item kept under an entry) by its name.
    struct ItemSpec {
        constexpr ItemSpec(MenuCommand id, const char* caption, const char* shortcut = "", const char* under = nullptr,
                           int index = -1, Kind kind = Kind::Command)
            : name(MenuCommandName(id)), caption(caption), shortcut(shortcut), under(under), index(index),
              kind(kind), command(id)
        {
        }
        constexpr ItemSpec(const char* name, const char* caption, const char* shortcut = "",
                           const char* under = nullptr, int index = -1, Kind kind = Kind::Command)
            : name(name), caption(caption), shortcut(shortcut), under(under), index(index), kind(kind)
        {
        }

        const char* name;
        const char* caption;
        const char* shortcut;
        // The sub-menu header (or the entry) of this menu the item stands
        // under; null for an item of the menu itself.
        const char* under;
        // The member's index within an item array; -1 for a single item.
        int index;
        // Command, AppMenuItem, QuitItem or SubMenu; a caption of "-" makes
        // a separator, and an empty caption or a plain entry above makes a Child.
        Kind kind;
        // Set for a command item, which must have it; none for the others.
        std::optional<MenuCommand> command;
    };

    // The top-level menu of that name (its menuAction); null when none has it.
    QAction* Child(const QString& name) const;
    // The direct child of that name under a menu, sub-menu header or entry
    // (for an item array, its first member); null when none has it.
    static QAction* Child(const QAction* parent, const QString& name);
    // The children of an item in order: a menu's or sub-menu's entries, or
    // the items kept under a plain entry.
    static QList<QAction*> Children(const QAction* parent);
    // The first item of that name anywhere in the bar, the top-level menus
    // included; null when none has it.
    QAction* Item(const QString& name) const;
    // The first item of that command anywhere in the bar (for an item array,
    // its first member); null when the bar has none.
    QAction* Item(MenuCommand command) const;

    static Kind KindOf(const QAction* item);
    // The command of a command item; none for any other item.
    static std::optional<MenuCommand> CommandOf(const QAction* item);
    // A stored shortcut as a key sequence: "Cmd" is Ctrl, "Option" is Alt.
    static QKeySequence ShortcutKeys(const QString& shortcut);

    // Puts this bar's menus into the window's one menu bar (made on first
    // use, at the top of the window), in place of whatever bar it showed;
    // when this bar was shown by another window, it leaves that one. Doing it
    // again changes nothing.
    void InstallOn(QWidget& window);
    // The window this bar is installed on; null while it is on none.
    QWidget* Host() const { return host_; }
    // The menu bar the window shows; null when nothing was ever installed on it.
    static QMenuBar* WindowBar(const QWidget& window);

    // Makes the table the window's handlers, in place of any bound before:
    // choosing a command item of a bar installed on that window, or typing
    // its shortcut there, runs the handler bound to the item's command, with
    // the member's index for an item array and -1 otherwise. A command with
    // no handler stays enabled and does nothing; menus, separators, sub-menu
    // headers and the items kept under an entry have no command and never
    // run one.
    static void BindHandlers(QWidget& window, const MenuHandlerTable& table);
    static void ClearHandlers(QWidget& window);
    static void BindHandler(QWidget& window, MenuCommand command, MenuHandler handler);
    // Whether the window has a handler bound to the command.
    static bool Handles(const QWidget& window, MenuCommand command);

    // Every item of every bar built so far as it was built (caption, checked,
    // enabled, shown), as a new process builds them; the bars live for the
    // run. The test programs call it between tests, the program never does.
    static void ResetForTest();

    // A top-level menu and its items in order.
    struct MenuSpec {
        const char* name;
        const char* caption;
        std::span<const ItemSpec> items;
    };

protected:
    SharedMenuBar();
    // Builds the menus left to right. Each menu is appended to the bar, then
    // its items in order, each to the parent found by name at that moment:
    // the menu through Child, and the header it stands under through Child
    // once more.
    void Build(std::span<const MenuSpec> menus);

private:
    void buildMenu(const MenuSpec& spec);
    QAction* addItem(const ItemSpec& spec, QAction* parent);
    // Runs the host window's handler for a chosen item.
    void choose(const QAction* item) const;

    QPointer<QWidget> host_;
};

// The shared instance of a bar class: built on first use and kept. A builder
// that throws leaves nothing kept, so the next use builds the bar anew.
template <typename Bar>
Bar& SharedInstance()
{
    // Never destroyed: a window's bar may show its menus until the end.
    static Bar* bar = new Bar;
    return *bar;
}
