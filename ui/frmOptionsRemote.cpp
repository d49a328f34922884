// The options dialog's page "Удалённое управление": the window's SCPI server.

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "options/ZyAppBoolOption.h"
#include "options/ZyAppIntOption.h"
#include "options/ZyAppStrOption.h"
#include "ui/DataModule.h"
#include "ui/RemoteControl.h"
#include "ui/WidgetBuild.h"
#include "ui/frmOptions.h"

// Builds the page. The address and port are enabled only while the checkbox is ticked. `enable`
// runs once here so the fresh, unticked state matches, and again on every toggle, including a
// change made by LoadRemoteOptions.
void TfrmOptions::BuildRemotePage() {
    tabSh_Remote = MakePage("tabSh_Remote", tr("Удалённое управление"));
    chBox_remote_Enabled = NewNamed<QCheckBox>(
        "chBox_remote_Enabled", tr("Принимать команды SCPI по сети (VISA, PyVISA)"), tabSh_Remote);

    auto* grid = new QGridLayout();
    grid->addWidget(new QLabel(tr("Адрес"), tabSh_Remote), 0, 0);
    edt_RemoteAddress = NewNamed<QLineEdit>("edt_RemoteAddress", tabSh_Remote);
    grid->addWidget(edt_RemoteAddress, 0, 1);
    grid->addWidget(new QLabel(tr("Порт"), tabSh_Remote), 1, 0);
    edt_RemotePort = NewNamed<QSpinBox>("edt_RemotePort", tabSh_Remote);
    // The full range of TCP port numbers except 0.
    edt_RemotePort->setRange(1, 65535);
    grid->addWidget(edt_RemotePort, 1, 1);
    grid->setColumnStretch(1, 1);

    auto* note = new QLabel(tr("Адрес 127.0.0.1 открывает генератор только программам этого "
                               "компьютера. Чтобы им управляли с других компьютеров, впишите адрес "
                               "сетевого интерфейса (0.0.0.0 — все интерфейсы). Одновременно "
                               "подключается один клиент."),
                            tabSh_Remote);
    note->setWordWrap(true);

    auto* layout = new QVBoxLayout(tabSh_Remote);
    layout->addWidget(chBox_remote_Enabled);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addStretch(1);

    const auto enable = [this] {
        const bool on = chBox_remote_Enabled->isChecked();
        edt_RemoteAddress->setEnabled(on);
        edt_RemotePort->setEnabled(on);
    };
    connect(chBox_remote_Enabled, &QCheckBox::toggled, this, enable);
    enable();
}

// Copies the server's options into the controls. Without a remote-control object the controls keep
// the state they were built with.
void TfrmOptions::LoadRemoteOptions() {
    const TRemoteControl* remote = dm_->RemoteControl;
    if (!remote) return;
    chBox_remote_Enabled->setChecked(remote->EnabledOption->Value());
    edt_RemoteAddress->setText(QString::fromStdString(remote->AddressOption->Value()));
    edt_RemotePort->setValue(remote->PortOption->Value());
}

// Writes the three options, with the address trimmed of surrounding spaces, and only then calls
// Apply. Without a remote-control object nothing is stored.
void TfrmOptions::StoreRemoteOptions() {
    TRemoteControl* remote = dm_->RemoteControl;
    if (!remote) return;
    remote->EnabledOption->SetValue(chBox_remote_Enabled->isChecked());
    remote->AddressOption->SetValue(edt_RemoteAddress->text().trimmed().toStdString());
    remote->PortOption->SetValue(edt_RemotePort->value());
    remote->Apply();
}
