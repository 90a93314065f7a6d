// Code at the layer of the windows' common controls that calls into a running game's
// port without its header: that library does not link live, so this must not link.
#include <QString>

class RetroArchPort
{
public:
    RetroArchPort(const QString &host, quint16 port);
};

int main()
{
    static_cast<void>(new RetroArchPort(QString(), 55355));
    return 0;
}
