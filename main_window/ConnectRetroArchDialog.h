#pragma once

#include <QDialog>

class QLineEdit;

// File, Connect to RetroArch: where RetroArch's command port is. The host and port
// last connected to are offered again.
class ConnectRetroArchDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit ConnectRetroArchDialog(QWidget *parent);

    QString host() const;
    quint16 port() const;
    // Keeps host and port for the next time.
    void remember() const;

private:
    QLineEdit *m_txtHost = nullptr;
    QLineEdit *m_txtPort = nullptr;
};
