#pragma once

class QWidget;

// The keys a desktop window closes with: Escape and Ctrl+W close window (through its
// close(), so that a window with unsaved values asks first, as its close button does).
namespace WindowKeys
{

void closeWithEscape(QWidget *window);

} // namespace WindowKeys
