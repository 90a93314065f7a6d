// Code at the layer of the running games' ports that includes a header of the windows'
// common controls: that library does not export widgets/, so this must not compile.
#include "LimitedLineEdit.h"

int main()
{
    return 0;
}
