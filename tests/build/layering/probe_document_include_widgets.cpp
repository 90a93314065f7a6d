// Code at the document layer that includes a header of the windows' common controls:
// the document's library does not export widgets/, so this must not compile.
#include "LimitedLineEdit.h"

int main()
{
    return 0;
}
