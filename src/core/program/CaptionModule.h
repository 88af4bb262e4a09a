#pragma once
// Value captions, note names and the value pop-up menus.
//
// A caption id (a parameter descriptor's Param) selects both the text a value
// is shown with and the pop-up menu its values are chosen from. A list that
// does not name a value answers the no-caption marker "*/*" (or the empty text
// or the plain number, as each list says); no value reads past a list.

#include "platform/PopupMenus.h"

#include <QString>
#include <memory>

namespace CaptionModule {

// The marker a caption list answers for a value it does not name.
inline const QString NoCaption = QStringLiteral("*/*");

// The display text of a parameter value under a caption id.
QString SndValDes(long long captionId, long long value);
// Note name, twelve to the octave: 60 reads "C5".
QString KeyListCol(long long note);
// Quarter-tone note name, twenty-four steps to the octave: 125 reads "D+5".
QString KeyListCap(long long value);
// Id 999: the clock-mode caption; any other id: the plain number.
QString MainParDes(long long captionId, long long value);

// The caption lists, one per list id.
QString SndParDes2(long long value);   // oscillator shape and pulse width
QString SndParDes11(long long value);  // glide mode
QString SndParDes37(long long value);  // LFO frequency, synced steps above 150
QString SndParDes38(long long value);  // LFO shape
QString SndParDes40(long long value);  // destinations (ids 40 and 400)
QString SndParDes401(long long value); // Keyboard sequence 2 destination
QString SndParDes403(long long value); // Keyboard sequence 4 destination
QString SndParDes441(long long value); // Desktop sequence 2 destination
QString SndParDes442(long long value); // Desktop sequence 4 destination
QString SndParDes65(long long value);  // modulation source
QString SndParDes92(long long value);  // clock divide
QString SndParDes93(long long value);  // pitch-bend range
QString SndParDes94(long long value);  // sequencer trigger
QString SndParDes95(long long value);  // key mode
QString SndParDes96(long long value);  // voice mode
QString SndParDes97(long long value);  // arpeggiator mode
QString SndParDes105(long long value); // assignable parameters 0-199
QString SndParDes113(long long value); // play switch mode
QString SndParDes119(long long value); // voice layout
QString SndParDes120(long long value); // step rest and reset
QString SndParDes500(long long value); // unison mode
QString SndParDes501(long long value); // unison key assignment

// The root of the value pop-up menu shown last; each menu below replaces it
// with a fresh root, and the previous tree is released.
extern std::shared_ptr<PopupMenus::Menu> BaseMenu;

// The value pop-up menus. Each opens at the mouse pointer moved xOffset
// pixels to the left, waits for the user, and returns the chosen value or -1
// when the menu was dismissed. The second argument is not used.
//
// Modulation destinations; the items at the end follow ModuleNew::MenuFlag.
long long DestinationMenu(long long xOffset, long long unused = 0);
// Clock modes 0-3.
long long ClockMenu(long long xOffset, long long unused = 0);
// Every value 0..highest of a caption id that has a caption (values above a
// byte's 255 are not offered).
long long ParameterMenus(long long xOffset, long long unused, long long captionId, long long highest);
// The parameter an assignable knob controls, 0-199, grouped by section.
long long AssignMenu(long long xOffset, long long unused = 0);

} // namespace CaptionModule
