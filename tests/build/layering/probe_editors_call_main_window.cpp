// Code at the editors' layer that calls into the main window without its header: the
// editors' library does not link main_window, so this must not link.
class QWidget;

class MainForm
{
public:
    explicit MainForm(QWidget *parent);
};

int main()
{
    static_cast<void>(new MainForm(nullptr));
    return 0;
}
