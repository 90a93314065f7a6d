// Code at the About box's layer that uses only what that layer may: it must build, which
// shows that the probes of that layer beside it fail for the layering alone.
#include "AboutBox.h"

int main()
{
    AboutBox box(nullptr);
    return box.objectName().isEmpty() ? 1 : 0;
}
