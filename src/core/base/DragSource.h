#pragma once
// The kinds of program list a drag of programs can come from. A drag carries
// the text of its kind as text/plain and nothing else; the drag coordinator
// tells from it and from the list that takes the drop what the drop does.
// The texts are compared as whole strings: their spacing matters.

#include <QString>

#include <array>
#include <optional>

enum class DragSource {
    BankView,     // a bank's list in the bank view
    BankList,     // the librarian view's list of the current bank
    Library,      // the library list
    TopOffspring, // the genetics pane's Top Offspring
    Offspring,    // the genetics pane's Kids
    Phantom,      // the phantom panel's program list
};

inline constexpr std::array<DragSource, 6> ALL_DRAG_SOURCES = {
    DragSource::BankView,     DragSource::BankList,  DragSource::Library,
    DragSource::TopOffspring, DragSource::Offspring, DragSource::Phantom,
};

// The texts, in the order of the kinds.
inline constexpr std::array<const char*, 6> DRAG_TEXTS = {
    "drag prx prg", "drag bank prg", "drag lib  prg", "drag top  prg", "drag kid  prg", "drag phan prg",
};

// The text a drag of this kind carries.
QString DragText(DragSource source);
// The kind whose text this is; none for any other text.
std::optional<DragSource> DragSourceOf(const QString& text);

// A set of kinds of drag, as a list takes them.
class DragSources {
public:
    constexpr DragSources() = default;
    constexpr DragSources(std::initializer_list<DragSource> sources)
    {
        for (DragSource s : sources)
            bits_ |= bit(s);
    }
    static constexpr DragSources All()
    {
        DragSources all;
        for (DragSource s : ALL_DRAG_SOURCES)
            all.bits_ |= bit(s);
        return all;
    }
    constexpr bool Contains(DragSource source) const { return (bits_ & bit(source)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr DragSources Without(DragSource source) const
    {
        DragSources less = *this;
        less.bits_ &= ~bit(source);
        return less;
    }

private:
    static constexpr unsigned bit(DragSource s) { return 1u << unsigned(s); }
    unsigned bits_ = 0;
};
