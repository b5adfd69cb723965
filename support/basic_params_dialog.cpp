/*
 * Runs one modal dialog for two callers: GetBasicParams asks for a new description and flow mode,
 * while GetDescription edits an existing description and shows the mode greyed out. Both fill the
 * dialog's public members before DoModal, DoDataExchange moves them to and from the controls, and
 * StoreDescription writes the accepted text back to the caller's buffer. They return 1 on OK, and
 * 0 on cancel or when no application object exists.
 */
#include "support/basic_params_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstring>

#include "support/dialog_entries.h"
#include "support/strings.h"
#include "support/widget_text.h"
#include "text/c_locale.h"

using namespace qx::support;

CStartMeleti::CStartMeleti(QWidget* parent)
    : CSupportDialog(IDD, parent), m_pDescription(new QLineEdit(this)),
      m_pCumulative(new QRadioButton(Text(IDT_CUMULATIVE_FLOW))),
      m_pProbabilistic(new QRadioButton(Text(IDT_PROBABILISTIC_FLOW))),
      m_pCodePageWarning(new QLabel(this)) {
    setWindowTitle(Text(IDT_BASIC_PARAMS_CAPTION));
    RegisterControl(IDC_DESCRIPTION, m_pDescription);
    RegisterControl(IDC_CUMULATIVE, m_pCumulative);
    RegisterControl(IDC_PROBABILISTIC, m_pProbabilistic);

    auto* mode = new QGroupBox(this);
    auto* modeLayout = new QVBoxLayout(mode);
    // The radio buttons were created without a parent. Adding them to this layout makes the group
    // box their parent, and sharing a parent is what makes them exclude each other.
    modeLayout->addWidget(m_pCumulative);
    modeLayout->addWidget(m_pProbabilistic);

    auto* main = new QVBoxLayout(this);
    main->addWidget(new QLabel(Text(IDT_DESCRIPTION_LABEL), this));
    main->addWidget(m_pDescription);
    // Said as it is typed: a character the study file cannot hold.
    m_pCodePageWarning->setObjectName(QStringLiteral("codePageWarning"));
    m_pCodePageWarning->setWordWrap(true);
    m_pCodePageWarning->setStyleSheet(QStringLiteral("color: #b00000"));
    m_pCodePageWarning->hide();
    main->addWidget(m_pCodePageWarning);
    // textChanged also fires when the program sets the text, unlike textEdited, so a description
    // loaded into the field is checked as well as a typed one.
    connect(m_pDescription, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString warning = CodePageWarning(text);
        m_pCodePageWarning->setText(warning);
        m_pCodePageWarning->setVisible(!warning.isEmpty());
    });
    main->addWidget(mode);
    main->addStretch(1);
    main->addLayout(MakeButtonRow());
    resize(DialogUnitsX(167), DialogUnitsY(119));
}

void CStartMeleti::OnInitDialog() {
    CSupportDialog::OnInitDialog();
    // m_bEnableMode is read only here, so it must be set before the dialog initialises. A disabled
    // radio button keeps its check, so the mode still reads back unchanged.
    m_pCumulative->setEnabled(m_bEnableMode);
    m_pProbabilistic->setEnabled(m_bEnableMode);
}

void CStartMeleti::DoDataExchange(CDataExchange* pDX) {
    ExchangeStudyText(pDX, IDC_DESCRIPTION, &m_strDescription);
    if (!pDX->m_bSaveAndValidate) {
        m_pCumulative->setChecked(m_nFlowMode == 0);
        m_pProbabilistic->setChecked(m_nFlowMode == 1);
        return;
    }
    // A description that fails the exchange leaves the flow mode member as it was.
    if (pDX->Failed())
        return;
    m_nFlowMode = m_pCumulative->isChecked() ? 0 : m_pProbabilistic->isChecked() ? 1 : -1;
}

namespace {

constexpr size_t kDescriptionBuffer = CStartMeleti::kMaxDescription + 1;

// The first 79 characters of text into the caller's 80-byte buffer, terminated.
void StoreDescription(const QString& text, char* description) {
    // The first cut counts characters, the second bytes, so the text and its terminator fit
    // whatever the conversion yields: 100 characters become 79, and at most 80 bytes are copied.
    std::string bytes = ToCodePage(text.left(CStartMeleti::kMaxDescription));
    bytes.resize(std::min(bytes.size(), kDescriptionBuffer - 1));
    std::memcpy(description, bytes.c_str(), bytes.size() + 1);
}

} // namespace

int32_t qx::support::dialogs::GetBasicParams(QWidget* parent, char* description,
                                             int32_t* probabilistic) {
    // Both outputs are set before anything can fail, so a caller that gets 0 finds the prompt text
    // and mode 0. The buffer must hold 80 bytes.
    qx::FormatCInto(description, kDescriptionBuffer, TextOf(IDS_DESCRIPTION_PROMPT),
                    CStartMeleti::kMaxDescription);
    *probabilistic = 0;
    if (!QApplication::instance())
        return 0;
    CStartMeleti dialog(parent);
    dialog.m_strDescription = FromCodePage(description);
    dialog.m_nFlowMode = 0;
    dialog.m_bEnableMode = true;
    if (dialog.DoModal() != QDialog::Accepted)
        return 0;
    StoreDescription(dialog.m_strDescription, description);
    *probabilistic = dialog.m_nFlowMode == 1 ? 1 : 0;
    return 1;
}

int32_t qx::support::dialogs::GetDescription(QWidget* parent, char* description,
                                             int32_t probabilistic) {
    if (!QApplication::instance())
        return 0;
    CStartMeleti dialog(parent);
    // strnlen stops after 80 bytes, so a buffer without a terminator is not read past its end. On
    // cancel the caller's text stays untouched.
    dialog.m_strDescription =
        FromCodePage(std::string_view(description, strnlen(description, kDescriptionBuffer)));
    dialog.m_nFlowMode = probabilistic ? 1 : 0;
    dialog.m_bEnableMode = false;
    if (dialog.DoModal() != QDialog::Accepted)
        return 0;
    StoreDescription(dialog.m_strDescription, description);
    return 1;
}
