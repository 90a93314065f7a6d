// Code at the About box's layer that calls into a side editor without its header: the
// About box's library does not link editors, so this must not link.
#include "StateDocument.h"

class QWidget;

class ItemEditor
{
public:
    ItemEditor(StateDocument &document, QWidget *parent);
};

int main()
{
    StateDocument document;
    static_cast<void>(new ItemEditor(document, nullptr));
    return 0;
}
