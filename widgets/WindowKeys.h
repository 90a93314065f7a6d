#pragma once

class QWidget;

// The keys of a window beside the main window, the same in each:
// - Escape and Ctrl+W close it (through its close(), so that a window with unsaved
//   values asks first, as its close button does);
// - Alt with a letter that is none of the window's mnemonics does nothing. Such a window
//   has no menu bar to take the key, so it would reach the control with the focus as
//   typing: a row chosen in a list by its first letter, a letter in a number box.
namespace WindowKeys
{

void install(QWidget *window);

} // namespace WindowKeys
