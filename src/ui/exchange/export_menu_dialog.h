#pragma once

#include <array>

#include "ui/kit/dialog.h"

class ExchangeSession;

/// Which exports the File menu offers, which carry the mark of quick mode, or whether one single export
/// stands in the File menu in place of the submenu.
class ExportMenuDialog : public Dialog {
public:
    ExportMenuDialog(ExchangeSession& session, QWidget* parent);

protected:
    bool confirm() override;

private:
    ExchangeSession& session_;
    std::array<std::int16_t, 7> settings_;
};
