// Code at the layer of the windows' common controls that uses only what that layer may:
// it must build, which shows that the probes of that layer beside it fail for the
// layering alone.
#include "LimitedLineEdit.h"
#include "StateDocument.h"

int main()
{
    StateDocument document;
    LimitedLineEdit box(nullptr);
    return box.objectName().isEmpty() && document.isOpen() ? 0 : 1;
}
