// Code at the layer of the running games' ports that uses only what that layer may: it
// must build, which shows that the probes of that layer beside it fail for the layering
// alone.
#include "RetroArchPort.h"
#include "StateDocument.h"

int main()
{
    StateDocument document;
    RetroArchPort port(QStringLiteral("127.0.0.1"), 55355);
    return document.isOpen() ? 0 : 1;
}
