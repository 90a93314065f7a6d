// Code at the editors' layer that uses only what that layer may: it must build, which
// shows that the two probes beside it fail for the layering alone.
#include "ItemEditor.h"
#include "StateDocument.h"

int main()
{
    StateDocument document;
    ItemEditor editor(document, nullptr);
    return editor.objectName().isEmpty() ? 1 : 0;
}
