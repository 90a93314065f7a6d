// Code at the document layer that calls into the windows' common controls without
// their header: the document's library does not link widgets, so this must not link.
class QWidget;

class LimitedLineEdit
{
public:
    explicit LimitedLineEdit(QWidget *parent);
};

int main()
{
    static_cast<void>(new LimitedLineEdit(nullptr));
    return 0;
}
