// Code at the document layer that includes Qt Widgets: the document's library links Qt
// Core alone, so this must not compile.
#include <QWidget>

int main()
{
    return 0;
}
