// Code at the About box's layer that includes a side editor's header: the About box's
// library does not export editors/, so this must not compile.
#include "ItemEditor.h"

int main()
{
    return 0;
}
