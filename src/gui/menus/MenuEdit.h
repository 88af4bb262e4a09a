#pragma once
// The sound editor's menu bar: seven menus of commands and separators, each
// entry named as the editor's handlers know it (QObject::objectName) and
// captioned and keyed as listed below. The bar only builds its entries; the
// editor window binds its handlers to them by name (EditXMenus).
//
// About, Preferences and Quit stay in the menus they are listed in, on every
// platform. Shortcuts are stored as written ("Cmd+Shift+Option+A", "F2"):
// Cmd is the platform's primary shortcut modifier (Ctrl on Linux), Option
// the Alt key.

#include <QKeySequence>
#include <QMenuBar>
#include <QString>

class QAction;
class QMenu;

class MenuEdit : public QMenuBar {
    Q_OBJECT
public:
    // The one bar, built on first use and kept for the run.
    static MenuEdit& instance();

    // The entry of that name among the top-level menus, or among the children
    // of a top-level menu; null when none has it.
    QObject* Child(const QString& name) const;
    // The action of a menu item or separator of that name; null when none has it.
    QAction* Item(const QString& name) const;

    // A stored shortcut as a key sequence: "Cmd" is Ctrl, "Option" is Alt.
    static QKeySequence ShortcutKeys(const QString& shortcut);

    // The top-level menus.
    QMenu* FileMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* MIDImnu = nullptr;
    QMenu* OptionMenu = nullptr;
    QMenu* SnapShotMenu = nullptr;
    QMenu* ModelMenu = nullptr;
    QMenu* HelpMenu = nullptr;

    // File
    QAction* ProgramLoadSingleProgram = nullptr;
    QAction* ProgramSaveSingleProgram = nullptr;
    QAction* UntitledSeparator = nullptr;
    QAction* m_File_ProgramBanks = nullptr;
    QAction* m_File_ProgramLibrary = nullptr;
    QAction* m_File_PhantomBanks = nullptr;
    QAction* UntitledMenu18 = nullptr;
    QAction* FilePreferences = nullptr;
    QAction* UntitledSeparator4 = nullptr;
    QAction* FileQuit = nullptr;
    // Edit
    QAction* ToggleControls = nullptr;
    QAction* UntitledSeparator0 = nullptr;
    QAction* meuCopyP = nullptr;
    QAction* EditPasteProgram = nullptr;
    QAction* ProgramWriteProgram = nullptr;
    QAction* UntitledMenu17 = nullptr;
    QAction* meuRenP = nullptr;
    QAction* meuIniP = nullptr;
    // MIDI
    QAction* meuMIDISet = nullptr;
    QAction* mueMainSet = nullptr;
    QAction* UntitledMenu14 = nullptr;
    QAction* MIDIReceiveCurrentProgram = nullptr;
    QAction* MIDITransmitCurrentProgram = nullptr;
    // Options
    QAction* OptionsProgramGenetics = nullptr;
    QAction* OptionsMorpher = nullptr;
    QAction* UntitledSeparator2 = nullptr;
    QAction* OptionsVPiano = nullptr;
    // Snap Shots
    QAction* SnapShotAddSnapshot = nullptr;
    QAction* SnapShotViewSnapShots = nullptr;
    // Model
    QAction* ModelZuvovDesktop = nullptr;
    QAction* ModelZuvovKeyboard = nullptr;
    QAction* ModelZazave4 = nullptr;
    // Help
    QAction* AppleAbout = nullptr;
    QAction* HelpHelpOnLine = nullptr;

private:
    MenuEdit();
    // One builder per menu, left to right.
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled6();

    QMenu* addTopMenu(const QString& name, const QString& caption);
    // Appends an item (a separator when the caption is "-") to the top-level
    // menu of that name.
    QAction* addItem(const QString& menuName, const QString& name, const QString& caption,
                     const QString& shortcut = QString());
};
