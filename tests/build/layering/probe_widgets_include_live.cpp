// Code at the layer of the windows' common controls that includes a header of the
// running games' ports: that library does not export live/, so this must not compile.
#include "RetroArchPort.h"

int main()
{
    return 0;
}
