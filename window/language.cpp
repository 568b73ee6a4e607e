/*
 * Supplies the window's texts in English or Japanese, where a language above 0 means English and
 * anything else Japanese. Captions and tips sit in two tables keyed by control name, which
 * ApplyLanguageCaptions walks in full and FindTip searches for one entry. The remaining functions
 * build whole messages around a file name, an address or notices passed in. Nothing here remembers
 * the current language, so captions change only when ApplyLanguageCaptions is called again.
 */
#include "window/language.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace qarvel {

const std::vector<CaptionEntry>& CaptionTable()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The entries point at string literals and own nothing.
    static const std::vector<CaptionEntry> table = {
        {"Label1", "     Boat Name                      Boat Name                                ",
         "       艇　名          　           艇　名                                        "},
        {"Label5", "Race File Name", " レースファイル名"},
        {"GroupBox1", "Orientation", "表示方位"},
        {"RadioN", "NorthWd", "北が上"},
        {"RadioW", "WindWd", "風向"},
        {"chkAutoNext", "AutoNext", "自動切換"},
        {"Button4", "SHOW", "表示"},
        {"RadioButton1", "Track", "軌跡"},
        {"RadioButton2", "Graph", "ｸﾞﾗﾌ"},
        {"RadioButton3", "Anlss", "解析"},
        {"CheckBox1", "Auto Trace", "軌跡追尾"},
        {"chkLL", "Layline", "レイライン"},
        {"ChkRefLine", "Comp Ht", "比較線"},
        {"CheckBox2", "Boat Name", "艇名表示"},
        {"ChkBigBoat", "Boat Size", "艇拡大"},
        {"CheckBox4", "Small Scr", "小画面"},
        {"Button2", "Attachment", "添付資料表示"},
    };
    return table;
}

// Controls are looked up by objectName at any depth below the form. A name with no widget gives
// null, which fails each cast below, so that entry is passed over; so is a widget of some other
// class.
void ApplyLanguageCaptions(QWidget& form, int language)
{
    auto* label1 = form.findChild<QWidget*>("Label1");
    auto* boatList = form.findChild<QWidget*>("pnlBOATlist");
    if (label1 && boatList) {
        // A panel 300 px wide gives a label of 282; below 18 the width stays at 0 instead of going
        // negative.
        label1->setGeometry(5, label1->y(), std::max(0, boatList->width() - 18), label1->height());
    }
    for (const CaptionEntry& entry : CaptionTable()) {
        const QString text = QString::fromUtf8(language > 0 ? entry.English : entry.Japanese);
        QWidget* control = form.findChild<QWidget*>(entry.Control);
        // Push buttons, radio buttons and check boxes all derive from QAbstractButton, so this one
        // branch serves them all.
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setText(text);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(text);
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            group->setTitle(text);
        }
    }
}

const std::vector<TipEntry>& TipTable()
{
    // Widths differ by language because the texts do, while one height serves both. "Image1.small"
    // and "Image1" are separate keys, so each keeps its own text.
    static const std::vector<TipEntry> table = {
        {"Label1", "Left Button => Focus All Boats.", "左ｸﾘｯｸで全艇にﾁｪｯｸが入ります", 220, 220, 20,
         TipAnchor::LeftOfBoatList},
        {"chkAutoNext", "Auto changer on/off", "ファイルを順次自動切換えします", 180, 220, 16,
         TipAnchor::AboveRightAligned},
        {"Button4", "Choose race file at left box\r\nthen click here to show it.",
         "左のボックスでレースを選び\r\nこのボタンでそれを表示します", 180, 180, 32,
         TipAnchor::AboveRightAligned},
        {"ChkBigBoat", "Enlarge Disp Boat Size", "艇の表示サイズを拡大/縮小します", 220, 220, 20,
         TipAnchor::LeftOfControl},
        {"CheckBox4", "Show Small Map to Make Movie", "動画作成用に小サイズ画面表示", 200, 190, 20,
         TipAnchor::LeftOfControl},
        {"Button3",
         "    Show Google Earth\r\nLeft Button => All Race\r\nRight Button => Present Scene\r\n(△Button to "
         "Restart)",
         "  Google Earthを表示します\r\n左ｸﾘｯｸ → 全レース\r\n右ｸﾘｯｸ → 現在表示中のシーン\r\n("
         "再開するには△ボタンを押してください)",
         190, 250, 60, TipAnchor::LeftOfControl},
        {"RadioButton1", "Show Boat Tracks", "ボートの航跡を表示します", 150, 150, 18,
         TipAnchor::ChartRightAtControl},
        {"RadioButton2", "Show BCO and BSP Graph", "コース、艇速のグラフを表示", 200, 200, 18,
         TipAnchor::ChartRightAtControl},
        {"RadioButton3", "Sailing Data Analisys", "帆走データを解析します", 200, 200, 18,
         TipAnchor::ChartRightAtControl},
        {"Button2", "Show Attached Documents", "添付資料を表示します", 180, 180, 18,
         TipAnchor::LeftOfControl},
        {"Label12", "SHOW HELP", "SHOW HELP", 80, 80, 18, TipAnchor::AboveRightAligned},
        {"btnHELP", "    Show Help", "  HELPを表示します", 150, 150, 20, TipAnchor::LastPlace},
        {"Image1.small", "Click to ON/OFF small map on main map\r\n", "クリックで小地図をON/OFF\r\n", 250,
         220, 20, TipAnchor::LastPlace},
        {"Image1", "Click to move center of map", "地図の中心をクリック地点に移動", 250, 220, 20,
         TipAnchor::LastPlace},
    };
    return table;
}

// Returns a pointer into the static table, which the caller must not free, or null when no entry
// has that name. The match compares whole names and is case-sensitive, so "Image1" does not find
// "Image1.small".
const TipEntry* FindTip(const std::string& control)
{
    for (const TipEntry& entry : TipTable()) {
        if (control == entry.Control) {
            return &entry;
        }
    }
    return nullptr;
}

std::string AboutText(const std::string& makerNotice1, const std::string& makerNotice2,
                      const std::string& webAddress, int language)
{
    std::string text =
        "\r\n<qarvel>\r\ndovar racing browser\r\n\r\n" + makerNotice1 + "\r\n\r\n" + makerNotice2 + "\r\n";
    if (!webAddress.empty()) { // no address set: no link to announce
        // The text so far already ends its line, so this adds a blank line before the link.
        text += "\r\n";
        text += language > 0 ? "<link to " + webAddress + ">" : "<ｸﾘｯｸ=>" + webAddress + "にﾘﾝｸ>";
    }
    return text;
}

std::string ShellOpenFailedText(ShellTarget kind, const std::string& target, int language)
{
    const bool english = language > 0;
    // Any kind other than WebPage gets the file wording.
    if (kind == ShellTarget::WebPage) {
        // The parentheses matter: without them the target would be appended to the Japanese text
        // only.
        return (english ? "No program could open the web page. Its address is:\r\n"
                        : "ウェブページを開くプログラムが見つかりません。アドレス:\r\n") +
               target;
    }
    return (english ? "No program could open the file. It is here:\r\n"
                    : "ファイルを開くプログラムが見つかりません。ファイルの場所:\r\n") +
           target;
}

// The file name opens the message in both languages, so it should arrive in the form the user is
// to read.
std::string ExportRefusedText(const std::string& raceFile, int language)
{
    if (language > 0) {
        return raceFile + " did not load completely (its error was shown), so there is no whole race to "
                          "export.\r\nShow a race that loads, then export it.";
    }
    return raceFile +
           " は読み込みが完了していない（エラーを表示しました）ため、出力できるレースがありません。\r\n"
           "読み込めるレースを表示してから出力してください。";
}

} // namespace qarvel
