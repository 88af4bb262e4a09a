#include "menus/MenuEdit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

MenuEdit& MenuEdit::instance()
{
    // Owned by the editor window once installed there; never destroyed before it.
    static MenuEdit* bar = new MenuEdit;
    return *bar;
}

MenuEdit::MenuEdit()
{
    setObjectName(QStringLiteral("MenuEdit"));
    // The platform's menu colours, not the colours of the window that holds it.
    const QPalette platform = QApplication::palette(this);
    QPalette own = palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                     QPalette::Button, QPalette::ButtonText, QPalette::Highlight,
                                     QPalette::HighlightedText})
        own.setColor(role, platform.color(role));
    setPalette(own);
    setAutoFillBackground(true);
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
}

QKeySequence MenuEdit::ShortcutKeys(const QString& shortcut)
{
    if (shortcut.isEmpty())
        return QKeySequence();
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

QObject* MenuEdit::Child(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (QAction* top : actions()) {
        QMenu* menu = top->menu();
        if (!menu)
            continue;
        if (menu->objectName() == name)
            return menu;
        for (QAction* item : menu->actions())
            if (item->objectName() == name)
                return item;
    }
    return nullptr;
}

QAction* MenuEdit::Item(const QString& name) const
{
    return qobject_cast<QAction*>(Child(name));
}

QMenu* MenuEdit::addTopMenu(const QString& name, const QString& caption)
{
    QMenu* menu = addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* MenuEdit::addItem(const QString& menuName, const QString& name, const QString& caption,
                           const QString& shortcut)
{
    auto* menu = qobject_cast<QMenu*>(Child(menuName));
    if (!menu)
        return nullptr;
    QAction* item = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    item->setObjectName(name);
    // A separator keeps its caption "-" as a property: as its text the
    // platform's style would draw it.
    item->setProperty("Caption", caption);
    item->setShortcut(ShortcutKeys(shortcut));
    item->setProperty("Shortcut", shortcut);
    // About, Preferences and Quit stay in the menus they are listed in.
    item->setMenuRole(QAction::NoRole);
    item->setVisible(true);
    item->setEnabled(true);
    return item;
}

void MenuEdit::Untitled0()
{
    const QString m = QStringLiteral("FileMenu");
    FileMenu = addTopMenu(m, QStringLiteral("&File"));
    ProgramLoadSingleProgram = addItem(m, QStringLiteral("ProgramLoadSingleProgram"),
                                       QStringLiteral("Load Single Program"), QStringLiteral("Cmd+0"));
    ProgramSaveSingleProgram = addItem(m, QStringLiteral("ProgramSaveSingleProgram"),
                                       QStringLiteral("Save Single Program"), QStringLiteral("Cmd+S"));
    UntitledSeparator = addItem(m, QStringLiteral("UntitledSeparator"), QStringLiteral("-"));
    m_File_ProgramBanks = addItem(m, QStringLiteral("m_File_ProgramBanks"), QStringLiteral("Program Banks"),
                                  QStringLiteral("F2"));
    m_File_ProgramLibrary = addItem(m, QStringLiteral("m_File_ProgramLibrary"),
                                    QStringLiteral("Zuvov Bank Manager/Librarian"), QStringLiteral("F3"));
    m_File_PhantomBanks = addItem(m, QStringLiteral("m_File_PhantomBanks"), QStringLiteral("Phantom Banks"),
                                  QStringLiteral("F4"));
    UntitledMenu18 = addItem(m, QStringLiteral("UntitledMenu18"), QStringLiteral("-"));
    FilePreferences = addItem(m, QStringLiteral("FilePreferences"), QStringLiteral("Preferences"),
                              QStringLiteral("Cmd+'"));
    UntitledSeparator4 = addItem(m, QStringLiteral("UntitledSeparator4"), QStringLiteral("-"));
    FileQuit = addItem(m, QStringLiteral("FileQuit"), QStringLiteral("Quit"), QStringLiteral("Cmd+Q"));
}

void MenuEdit::Untitled1()
{
    const QString m = QStringLiteral("EditMenu");
    EditMenu = addTopMenu(m, QStringLiteral("&Edit"));
    ToggleControls = addItem(m, QStringLiteral("ToggleControls"), QStringLiteral("Sequencer/Controls     Home key"));
    UntitledSeparator0 = addItem(m, QStringLiteral("UntitledSeparator0"), QStringLiteral("-"));
    meuCopyP = addItem(m, QStringLiteral("meuCopyP"), QStringLiteral("Copy Program"), QStringLiteral("Cmd+C"));
    EditPasteProgram = addItem(m, QStringLiteral("EditPasteProgram"), QStringLiteral("Paste Program"),
                               QStringLiteral("Cmd+V"));
    ProgramWriteProgram = addItem(m, QStringLiteral("ProgramWriteProgram"), QStringLiteral("Write Program"),
                                  QStringLiteral("Cmd+W"));
    UntitledMenu17 = addItem(m, QStringLiteral("UntitledMenu17"), QStringLiteral("-"));
    meuRenP = addItem(m, QStringLiteral("meuRenP"), QStringLiteral("Rename Program"), QStringLiteral("Cmd+N"));
    meuIniP = addItem(m, QStringLiteral("meuIniP"), QStringLiteral("Initialize Program"), QStringLiteral("Cmd+I"));
}

void MenuEdit::Untitled2()
{
    const QString m = QStringLiteral("MIDImnu");
    MIDImnu = addTopMenu(m, QStringLiteral("MIDI"));
    meuMIDISet = addItem(m, QStringLiteral("meuMIDISet"), QStringLiteral("MIDI Setup"), QStringLiteral("Cmd+M"));
    mueMainSet = addItem(m, QStringLiteral("mueMainSet"), QStringLiteral("Global Settings"), QStringLiteral("Cmd+G"));
    UntitledMenu14 = addItem(m, QStringLiteral("UntitledMenu14"), QStringLiteral("-"));
    MIDIReceiveCurrentProgram = addItem(m, QStringLiteral("MIDIReceiveCurrentProgram"),
                                        QStringLiteral("Receive Current Program"), QStringLiteral("Cmd+R"));
    MIDITransmitCurrentProgram = addItem(m, QStringLiteral("MIDITransmitCurrentProgram"),
                                         QStringLiteral("Transmit Current Program"), QStringLiteral("Cmd+T"));
}

void MenuEdit::Untitled3()
{
    const QString m = QStringLiteral("OptionMenu");
    OptionMenu = addTopMenu(m, QStringLiteral("Options"));
    OptionsProgramGenetics = addItem(m, QStringLiteral("OptionsProgramGenetics"), QStringLiteral("Program Genetics"),
                                     QStringLiteral("Cmd+Shift+G"));
    OptionsMorpher = addItem(m, QStringLiteral("OptionsMorpher"), QStringLiteral("Morpher"),
                             QStringLiteral("Cmd+Shift+M"));
    UntitledSeparator2 = addItem(m, QStringLiteral("UntitledSeparator2"), QStringLiteral("-"));
    OptionsVPiano = addItem(m, QStringLiteral("OptionsVPiano"), QStringLiteral("V-Piano"), QStringLiteral("Cmd+P"));
}

void MenuEdit::Untitled4()
{
    const QString m = QStringLiteral("SnapShotMenu");
    SnapShotMenu = addTopMenu(m, QStringLiteral("Snap Shots"));
    SnapShotAddSnapshot = addItem(m, QStringLiteral("SnapShotAddSnapshot"), QStringLiteral("Add Snapshot"),
                                  QStringLiteral("Cmd+A"));
    SnapShotViewSnapShots = addItem(m, QStringLiteral("SnapShotViewSnapShots"), QStringLiteral("View Snap Shots"),
                                    QStringLiteral("Cmd+Shift+Option+A"));
}

void MenuEdit::Untitled5()
{
    const QString m = QStringLiteral("ModelMenu");
    ModelMenu = addTopMenu(m, QStringLiteral("Model"));
    ModelZuvovDesktop = addItem(m, QStringLiteral("ModelZuvovDesktop"), QStringLiteral("Vazur Avizoru"));
    ModelZuvovKeyboard = addItem(m, QStringLiteral("ModelZuvovKeyboard"), QStringLiteral("Viviz Izirodir"));
    ModelZazave4 = addItem(m, QStringLiteral("ModelZazave4"), QStringLiteral("Zazav e4"));
    // The check mark tells the selected model.
    for (QAction* model : {ModelZuvovDesktop, ModelZuvovKeyboard, ModelZazave4})
        model->setCheckable(true);
}

void MenuEdit::Untitled6()
{
    const QString m = QStringLiteral("HelpMenu");
    HelpMenu = addTopMenu(m, QStringLiteral("Help"));
    AppleAbout = addItem(m, QStringLiteral("AppleAbout"), QStringLiteral("About"));
    HelpHelpOnLine = addItem(m, QStringLiteral("HelpHelpOnLine"), QStringLiteral("Help On Line"));
}
