// Code at the editors' layer that includes the main window's header: the editors'
// library does not export main_window/, so this must not compile.
#include "MainForm.h"

int main()
{
    return 0;
}
