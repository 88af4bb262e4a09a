/*
 * Turns the menu tables of the derived bars into actions and lends those actions to one window's
 * bar at a time. Build, called from a derived constructor, stores caption, kind, shortcut, command
 * and index as dynamic properties, which the lookups and choose read later. InstallOn moves the
 * menus into the window's own bar and records the window in host_; the handlers live in a table
 * owned by the window. A click or shortcut goes from the action to choose, then through the host's
 * table to the handler. Binding and installing can come in either order, since choose looks both
 * up at the moment of choice.
 */
#include "menus/SharedMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <stdexcept>
#include <vector>

namespace {

const char* const kCaption = "Caption";
const char* const kShortcut = "Shortcut";
const char* const kIndex = "Index";
const char* const kKind = "Kind";
const char* const kCommand = "Command";
// On a window's own bar: the shared bar whose menus it shows.
const char* const kInstalled = "InstalledBar";

QString windowBarName()
{
    return QStringLiteral("WindowMenuBar");
}

// The handlers a window bound, kept as a child of the window.
class HandlerTable final : public QObject {
public:
    using QObject::QObject;
    MenuHandlerTable handlers;
};

// HandlerTable has no Q_OBJECT macro, so Qt's own casts and searches cannot tell it from other
// children; dynamic_cast can.
HandlerTable* tableOf(const QWidget& window)
{
    for (QObject* child : window.children())
        if (auto* table = dynamic_cast<HandlerTable*>(child))
            return table;
    return nullptr;
}

QMenuBar& ensureWindowBar(QWidget& window)
{
    if (QMenuBar* bar = SharedMenuBar::WindowBar(window))
        return *bar;
    auto* bar = new QMenuBar(&window);
    bar->setObjectName(windowBarName());
    // The platform's menu colours, not the colours of the window that holds it.
    const QPalette platform = QApplication::palette(bar);
    QPalette own = bar->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                     QPalette::Button, QPalette::ButtonText, QPalette::Highlight,
                                     QPalette::HighlightedText})
        own.setColor(role, platform.color(role));
    bar->setPalette(own);
    bar->setAutoFillBackground(true);
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        main->setMenuBar(bar);
    } else {
        QLayout* layout = window.layout();
        // The new layout only holds the bar at the top. Widgets already in the window are not
        // added to it and keep their positions.
        if (!layout) {
            layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        // A bar the window showed before gives way rather than stand under this one.
        if (QWidget* earlier = layout->menuBar())
            earlier->hide();
        layout->setMenuBar(bar);
    }
    // A child made after its window was shown stays hidden until shown itself.
    bar->show();
    return *bar;
}

// Each item as it was built, for ResetForTest.
struct BuiltItem {
    // Goes null when the action is deleted, as when a builder throws and its half-built bar is
    // destroyed, so ResetForTest can skip the entry.
    QPointer<QAction> item;
    QString text;
    bool checked;
    bool enabled;
    bool visible;
};

std::vector<BuiltItem>& builtItems()
{
    static std::vector<BuiltItem> items;
    return items;
}

void noteBuilt(QAction* item)
{
    builtItems().push_back({item, item->text(), item->isChecked(), item->isEnabled(), item->isVisible()});
}

} // namespace

SharedMenuBar::SharedMenuBar()
{
    // Its menus are shown by the windows' own bars; this one is never shown
    // and must not be offered to a global menu of the desktop either.
    setNativeMenuBar(false);
}

QAction* SharedMenuBar::Child(const QString& name) const
{
    for (QAction* top : actions())
        if (top->objectName() == name)
            return top;
    return nullptr;
}

QAction* SharedMenuBar::Child(const QAction* parent, const QString& name)
{
    if (!parent)
        return nullptr;
    for (QAction* child : Children(parent))
        if (child->objectName() == name)
            return child;
    return nullptr;
}

// For an item without a menu, the children are the actions that addItem parented to it. The parent
// must not be null.
QList<QAction*> SharedMenuBar::Children(const QAction* parent)
{
    if (QMenu* menu = parent->menu())
        return menu->actions();
    return parent->findChildren<QAction*>(Qt::FindDirectChildrenOnly);
}

namespace {

// Depth first in menu order: an item is tested before what lies below it. That is why a lookup for
// ph_UserBankBank yields Bank A, index 0, ahead of B and C.
template <typename Match>
QAction* findItem(const QList<QAction*>& items, const Match& match)
{
    for (QAction* item : items) {
        if (match(item))
            return item;
        if (QAction* below = findItem(SharedMenuBar::Children(item), match))
            return below;
    }
    return nullptr;
}

} // namespace

QAction* SharedMenuBar::Item(const QString& name) const
{
    return findItem(actions(), [&](const QAction* item) { return item->objectName() == name; });
}

QAction* SharedMenuBar::Item(MenuCommand command) const
{
    return findItem(actions(), [&](const QAction* item) { return CommandOf(item) == command; });
}

SharedMenuBar::Kind SharedMenuBar::KindOf(const QAction* item)
{
    return static_cast<Kind>(item->property(kKind).toInt());
}

std::optional<MenuCommand> SharedMenuBar::CommandOf(const QAction* item)
{
    const QVariant command = item->property(kCommand);
    // Without this test a missing command would convert to 0 and pass for the command with that
    // value.
    if (!command.isValid())
        return std::nullopt;
    return static_cast<MenuCommand>(command.toInt());
}

QKeySequence SharedMenuBar::ShortcutKeys(const QString& shortcut)
{
    if (shortcut.isEmpty())
        return QKeySequence();
    // The last part is the key, the rest are modifiers: "Cmd+Shift+Option+A" becomes
    // "Ctrl+Shift+Alt+A", and "F2" passes through unchanged.
    QStringList parts = shortcut.split(QLatin1Char('+'));
    const QString key = parts.takeLast();
    QString portable;
    for (const QString& modifier : parts) {
        if (modifier == QLatin1String("Cmd"))
            portable += QStringLiteral("Ctrl+");
        else if (modifier == QLatin1String("Option"))
            portable += QStringLiteral("Alt+");
        else
            portable += modifier + QLatin1Char('+');
    }
    return QKeySequence(portable + key, QKeySequence::PortableText);
}

void SharedMenuBar::Build(std::span<const MenuSpec> menus)
{
    for (const MenuSpec& menu : menus)
        buildMenu(menu);
}

void SharedMenuBar::buildMenu(const MenuSpec& spec)
{
    const QLatin1String name(spec.name);
    auto* menu = new QMenu(QString::fromLatin1(spec.caption), this);
    menu->setObjectName(name);
    QAction* title = menu->menuAction();
    title->setObjectName(name);
    title->setProperty(kKind, int(Kind::Menu));
    title->setProperty(kCaption, QString::fromLatin1(spec.caption));
    title->setProperty(kShortcut, QString());
    title->setMenuRole(QAction::NoRole);
    // The menu must be in the bar before its items are built, because Child(name) searches the
    // bar's actions.
    addMenu(menu);
    noteBuilt(title);
    for (const ItemSpec& item : spec.items) {
        QAction* parent = Child(name);
        // The lookup covers just the direct children added so far, so a header has to precede its
        // members and must itself stand in the menu, not in another sub-menu.
        if (item.under)
            parent = Child(parent, QLatin1String(item.under));
        if (!parent)
            throw std::logic_error(std::string("no parent for the menu item ") + item.name);
        addItem(item, parent);
    }
}

QAction* SharedMenuBar::addItem(const ItemSpec& spec, QAction* parent)
{
    const QString caption = QString::fromLatin1(spec.caption);
    QMenu* parentMenu = parent->menu();
    // Caption and parent overrule the kind given in the table. The "-" test comes first, so a
    // separator stays one wherever it stands; a sub-menu asked for under a plain entry becomes a
    // Child, since there is no menu to open it from.
    Kind kind = spec.kind;
    if (caption == QLatin1String("-"))
        kind = Kind::Separator;
    else if (!parentMenu || caption.isEmpty())
        kind = Kind::Child;

    QAction* item = nullptr;
    if (kind == Kind::SubMenu) {
        auto* sub = new QMenu(caption, parentMenu);
        sub->setObjectName(QLatin1String(spec.name));
        item = sub->menuAction();
    } else {
        // An item kept under a plain entry belongs to that entry and is never
        // added to a menu: the entry stays a plain command with its shortcut.
        item = new QAction(parentMenu ? static_cast<QObject*>(parentMenu) : parent);
        if (kind == Kind::Separator)
            item->setSeparator(true); // a separator's "-" drawn as text would show
        else
            item->setText(caption);
    }
    item->setObjectName(QLatin1String(spec.name));
    item->setEnabled(true);
    if (spec.index >= 0)
        item->setProperty(kIndex, spec.index);
    item->setProperty(kCaption, caption);
    item->setProperty(kKind, int(kind));
    // An item without a caption would show as an empty row that does nothing.
    item->setVisible(kind != Kind::Child);
    const bool command = kind == Kind::Command || kind == Kind::AppMenuItem || kind == Kind::QuitItem;
    // Both mismatches are caught. A string-named row left at the default kind has no id and
    // throws; so does an id row whose empty caption made it a Child.
    if (command != spec.command.has_value())
        throw std::logic_error(std::string(command ? "no command for the menu item " : "a command on the menu item ")
                               + spec.name);
    if (command)
        item->setProperty(kCommand, int(*spec.command));
    const QString shortcut = command ? QString::fromLatin1(spec.shortcut) : QString();
    item->setProperty(kShortcut, shortcut);
    item->setShortcut(ShortcutKeys(shortcut));
    // Qt's default role guesses from the text and may move entries such as About or Quit into the
    // application menu on macOS; NoRole keeps them here.
    item->setMenuRole(QAction::NoRole);
    if (parentMenu)
        parentMenu->addAction(item);
    // Connected once for the run. The window is not captured: choose asks host_ each time, so
    // moving the bar needs no reconnecting.
    if (command)
        connect(item, &QAction::triggered, this, [this, item] { choose(item); });
    noteBuilt(item);
    return item;
}

void SharedMenuBar::ResetForTest()
{
    for (const BuiltItem& built : builtItems()) {
        if (!built.item)
            continue;
        // Slots connected to the item, on toggled for instance, must not run while its state is
        // put back.
        const QSignalBlocker quiet(built.item.data());
        built.item->setText(built.text);
        built.item->setChecked(built.checked);
        built.item->setEnabled(built.enabled);
        built.item->setVisible(built.visible);
    }
}

QMenuBar* SharedMenuBar::WindowBar(const QWidget& window)
{
    return window.findChild<QMenuBar*>(windowBarName(), Qt::FindDirectChildrenOnly);
}

void SharedMenuBar::InstallOn(QWidget& window)
{
    QMenuBar& shown = ensureWindowBar(window);
    const QList<QAction*> menus = actions();
    if (host_ == &window && shown.actions() == menus)
        return;
    if (host_ && host_ != &window)
        if (QMenuBar* old = WindowBar(*host_)) {
            for (QAction* menu : menus)
                old->removeAction(menu);
            // A mark left here would mislead a later install. Say a bar moves from window A to B:
            // installing another bar on A would read the mark, take the moved bar for the one on A
            // and null its host_, and its items on B would stop working.
            old->setProperty(kInstalled, QVariant());
        }
    auto* previous = qobject_cast<SharedMenuBar*>(shown.property(kInstalled).value<QObject*>());
    // The displaced bar loses its host, so choose does nothing for it until it is installed again.
    if (previous && previous != this)
        previous->host_ = nullptr;
    // removeAction only detaches: the actions still belong to their shared bar's menus, ready for
    // the next window.
    for (QAction* menu : shown.actions())
        shown.removeAction(menu);
    shown.addActions(menus);
    shown.setProperty(kInstalled, QVariant::fromValue<QObject*>(this));
    host_ = &window;
}

void SharedMenuBar::ClearHandlers(QWidget& window)
{
    if (HandlerTable* table = tableOf(window))
        table->handlers.clear();
}

void SharedMenuBar::BindHandlers(QWidget& window, const MenuHandlerTable& table)
{
    ClearHandlers(window);
    for (const auto& [command, handler] : table)
        BindHandler(window, command, handler);
}

void SharedMenuBar::BindHandler(QWidget& window, MenuCommand command, MenuHandler handler)
{
    HandlerTable* table = tableOf(window);
    // Made on the first bind and parented to the window, so the handlers are destroyed with it.
    // Binding a command again replaces its handler.
    if (!table)
        table = new HandlerTable(&window);
    table->handlers[command] = std::move(handler);
}

bool SharedMenuBar::Handles(const QWidget& window, MenuCommand command)
{
    const HandlerTable* table = tableOf(window);
    if (!table)
        return false;
    const auto found = table->handlers.find(command);
    // An empty std::function counts as unbound, as it does in choose, where calling it would
    // throw.
    return found != table->handlers.end() && found->second;
}

void SharedMenuBar::choose(const QAction* item) const
{
    // Each missing link ends the choice quietly: no host, no table, no command or no handler.
    if (!host_)
        return;
    const HandlerTable* table = tableOf(*host_);
    if (!table)
        return;
    const std::optional<MenuCommand> command = CommandOf(item);
    if (!command)
        return;
    const auto found = table->handlers.find(*command);
    if (found == table->handlers.end() || !found->second)
        return;
    const QVariant index = item->property(kIndex);
    // A copy: the handler may bind another table while it runs.
    const MenuHandler handler = found->second;
    // Bank C under Load Bank Data to passes 2; Search, which has no Index, passes -1.
    handler(index.isValid() ? index.toInt() : -1);
}
