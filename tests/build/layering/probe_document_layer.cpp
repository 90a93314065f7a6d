// Code at the document layer that uses only what that layer may: it must build, which
// shows that the probes of the document layer beside it fail for the layering alone.
#include "StateDocument.h"

int main()
{
    StateDocument document;
    return document.isOpen() ? 0 : 1;
}
