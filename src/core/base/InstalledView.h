#pragma once
// The core never names a window. Where one of its routines shows something
// (a program on the panels, a status text, a progress bar), it calls a small
// view interface of its own; the GUI installs an implementation of each at
// start-up. Without one (the core run alone, as its tests do) the routine
// shows nothing and does everything else it does.
//
//     class EditorView : public InstalledView<EditorView> { ... };
//     if (EditorView* editor = EditorView::Installed())
//         editor->ShowStatus(text);

template <class View>
class InstalledView {
public:
    // The view the GUI installed, or none.
    static View* Installed() { return installed_; }
    // Installs the view (none: nothing is shown). The caller keeps it alive.
    static void Install(View* view) { installed_ = view; }

protected:
    InstalledView() = default;
    ~InstalledView() = default;

private:
    static inline View* installed_ = nullptr;
};
