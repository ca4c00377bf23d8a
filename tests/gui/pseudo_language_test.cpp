// Every text of every screen goes through the translations, and keeps inside its box: the
// game speaks a pseudo-language (each text in brackets, 40 % longer: "[Back~~]"), then each
// shipped language, and every text drawn into the frame is probed on its way, in both themes.
// A text left in English shows as letters outside brackets; a text too long for its place as
// a box outside its area.
#include "screens/Actions.h"
#include "screens/GameScreens.h"
#include "controls/ImageButton.h"
#include "controls/XiButton.h"
#include "game/Solver.h"
#include "render/TextFit.h"
#include "support/form_fixture.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <set>

namespace {

using A = TPlayerAction;

struct TLanguageCase {
    const char* Name;
    QString File;
    bool Pseudo; // every text must show in brackets
};

class Languages : public Form, public testing::WithParamInterface<TLanguageCase> {
protected:
    struct TSeen {
        QString Screen;
        TDrawnText Text;
    };
    std::vector<TSeen> Seen;
    QString Where;
    std::set<QString> Allowed;  // words not ours to translate: names, languages' own names, addresses
    std::set<QString> KeyNames; // the keys column of the keys panel: Qt's own names of keys

    void SetUp() override
    {
        TranslationFile = GetParam().File;
        HistoryFile = Dir.filePath(QStringLiteral("zindaro.sqlite")); // the Scores screen and the last games have something to show
        SetTextProbe([this](const TDrawnText& T) { Seen.push_back({Where, T}); });
        for (const TLanguage& l : ::Languages())
            Allowed.insert(QString::fromUtf8(l.Name));
        Allowed.insert(QStringLiteral("Zindaro"));
        Allowed.insert(QString::fromLatin1(ContactEmail));
        Allowed.insert(QString::fromLatin1(WebsiteAddress));
    }
    void TearDown() override { SetTextProbe({}); }

    // The screen drawn afresh, every text of it looked at.
    void Look(const QString& Name)
    {
        Where = Name + (F->Theme.Theme1 ? " (classic)" : " (stone)");
        if (F->Screen() == KeysPanel || F->Screen() == PausePanel)
            for (const TKeysLine& l : KeysPanelLines(*F, GameScreen))
                KeyNames.insert(l.Keys);
        const size_t before = Seen.size();
        F->DrawAfresh();
        EXPECT_GT(Seen.size(), before) << Where.toStdString() << ": no text drawn";
        // A panel's texts stand over the dimmed screen under it: they are the ones to keep apart.
        CheckApart(before, F->Screen() == KeysPanel || F->Screen() == PausePanel);
        Where = QStringLiteral("a frame after ") + Where; // the frames drawn on the way to the next
        for (TXiButton* b : Buttons())
            if (b->isVisible())
                CheckButton(*b);
    }
    std::vector<TXiButton*> Buttons() const { return {F->RollAgain, F->EndGame, F->HintBtn, F->UndoBtn}; }

    // The texts of one picture stand apart: no two different texts share their middle (a
    // quarter of the line height off the top and bottom leaves the fonts' leading out; the
    // copies of an embossed or inked text are one text).
    void CheckApart(size_t From, bool PanelOnly)
    {
        std::vector<std::pair<QString, QRect>> texts;
        for (size_t i = From; i < Seen.size(); ++i) {
            if (PanelOnly && Seen[i].Text.Area == QRect(0, 0, F->ScreenWidth(), F->ScreenHeight()))
                continue;
            const QRect& b = Seen[i].Text.Box;
            texts.push_back({Seen[i].Text.Text, b.adjusted(1, b.height() / 4, -1, -b.height() / 4)});
        }
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                if (texts[i].first != texts[j].first && texts[i].second.intersects(texts[j].second))
                    ADD_FAILURE() << Where.toStdString() << ": \"" << texts[i].first.toStdString() << "\" overlaps \""
                                  << texts[j].first.toStdString() << "\"";
    }

    void CheckButton(const TXiButton& B)
    {
        if (GetParam().Pseudo)
            EXPECT_TRUE(B.text().startsWith('[')) << "untranslated button " << B.text().toStdString();
        int flags = Qt::AlignCenter;
        const QFont f = B.CaptionFont(QSizeF(B.width() / B.DrawScale(), B.height() / B.DrawScale()), &flags);
        const QRectF r = QFontMetricsF(f).boundingRect(QRectF(0, 0, B.width() / B.DrawScale() - 6, 1000),
                                                       flags & Qt::TextWordWrap, B.text());
        EXPECT_LE(r.width(), B.width() / B.DrawScale() - 6 + 0.5) << B.text().toStdString();
        EXPECT_LE(r.height(), B.height() / B.DrawScale()) << B.text().toStdString();
    }

    // What is left of a text once the translated parts (brackets, nested too) and the allowed
    // words are taken out.
    QString Untranslated(QString Text) const
    {
        if (KeyNames.count(Text))
            return {};
        // A text cut short with an ellipsis lost its closing bracket.
        static const QRegularExpression Bracketed(QStringLiteral("\\[[^\\[\\]]*(\\]|\u2026)"));
        for (const QString& a : Allowed)
            if (!a.isEmpty())
                Text.replace(a, QString());
        for (QString before; before != Text;) {
            before = Text;
            Text.replace(Bracketed, QStringLiteral(" "));
        }
        return Text.contains(QRegularExpression(QStringLiteral("\\p{L}{2,}"))) ? Text.simplified() : QString();
    }

    void CheckAll()
    {
        const QRect frame(0, 0, F->ScreenWidth(), F->ScreenHeight());
        std::set<QString> screens;
        std::set<std::pair<QString, QString>> told; // a fault once a screen, not once a frame
        for (const TSeen& s : Seen) {
            screens.insert(s.Screen);
            if (!told.insert({s.Screen, s.Text.Text}).second)
                continue;
            const std::string where = s.Screen.toStdString() + ": \"" + s.Text.Text.toStdString() + "\"";
            if (GetParam().Pseudo)
                EXPECT_EQ(Untranslated(s.Text.Text).toStdString(), "") << where;
            EXPECT_TRUE(s.Text.Area.contains(s.Text.Box))
                << where << " box " << s.Text.Box.x() << "," << s.Text.Box.y() << " " << s.Text.Box.width() << "x"
                << s.Text.Box.height() << " outside its area " << s.Text.Area.x() << "," << s.Text.Area.y() << " "
                << s.Text.Area.width() << "x" << s.Text.Area.height();
            if (s.Text.Area == TTextArea::Current())
                EXPECT_TRUE(frame.contains(s.Text.Box)) << where << " leaves the screen";
        }
        EXPECT_GE(screens.size(), 16u);
    }

    void Walk()
    {
        MenuTick();
        Look("main menu");
        for (const auto& [item, name] : {std::pair{ClassicGameItem, "classic set-up"}, {ProfessionalGameItem, "professional set-up"},
                                         {OptionsItem, "options"}, {AboutItem, "about"}, {ScoresItem, "scores"}}) {
            F->ChooseMenuItem(item);
            MenuTick();
            Look(name);
            F->ChooseMenuItem(BackItem);
        }
        // A game of a person and a computer: the status lines, the standings, the throw
        // counter, the hint, the panels, End Game's question, the results.
        F->ChooseMenuItem(ClassicGameItem);
        F->PlayerNameBox[1]->setText("Ada");
        F->PlayerBtn[2]->SetDown(true);
        F->Act({A::Seat, 2});
        F->PlayerAuto[2]->SetDown(true);
        F->Act({A::SeatComputer, 2});
        F->ChooseMenuItem(StartGameItem);
        Frame();
        Look("game, before the throw");
        F->Act({A::Throw});
        FramesUntilRest();
        SharedSolver();
        F->Act({A::Hint});
        Frame();
        ASSERT_TRUE(F->VisibleHint());
        Look("game, with the hint");
        F->SetHint(false);
        F->Act({A::RowDown});
        Frame();
        Look("game, a row pointed at");
        F->Act({A::KeysHelp});
        Look("keys panel");
        F->Act({A::CloseKeysHelp});
        F->Act({A::Pause});
        Look("pause panel");
        F->Act({A::Resume});
        F->Act({A::HoldKey, 1});
        F->Act({A::Record, 7});
        for (int i = 0; i < 3000 && F->Game.CurrentPlayer() != 1; ++i)
            Frame(); // the computer's turn
        Look("game, after the computer's record");
        F->Act({A::EndGame});
        Look("end game asks");
        F->Act({A::ConfirmEnd});
        Frame();
        Look("results");
        ASSERT_TRUE(F->Act({A::WatchAgain}));
        Frame();
        Look("replay");
        ASSERT_TRUE(F->Act({A::AnalyseGame}));
        Look("analysis");
        F->Act({A::ReviewBack});
        F->Act({A::LeaveResults});
        // The game just ended, in the history: the tables, the last games, their analysis.
        F->ChooseMenuItem(ScoresItem);
        MenuTick();
        Look("scores with a game");
        F->Act({A::OpenGames});
        MenuTick();
        Look("last games");
        ASSERT_TRUE(F->Act({A::GamesAnalyse}));
        MenuTick();
        Look("analysis of a last game");
        F->Act({A::ReviewBack});
        F->Act({A::ReviewBack});
        F->ChooseMenuItem(BackItem);
    }
};

TEST_P(Languages, EveryTextTranslatedAndInsideItsBoxInBothThemes)
{
    Open();
    Allowed.insert(QStringLiteral("Ada"));
    Walk();
    // The stone theme: the same walk.
    F->ChooseMenuItem(OptionsItem);
    F->Theme2Btn->SetDown(true);
    F->Act({A::ThemeChoice, 2});
    ASSERT_FALSE(F->Theme.Theme1);
    F->ChooseMenuItem(BackItem);
    Walk();
    CheckAll();
}

QString Shipped(const char* Code)
{
    return TranslationsFolder(QStringLiteral(ZINDARO_DATA_DIR)) + QStringLiteral("/zindaro_%1.qm").arg(Code);
}

INSTANTIATE_TEST_SUITE_P(Probe, Languages,
                         testing::Values(TLanguageCase{"pseudo", QStringLiteral(ZINDARO_PSEUDO_QM), true},
                                         TLanguageCase{"de", Shipped("de"), false},
                                         TLanguageCase{"fr", Shipped("fr"), false},
                                         TLanguageCase{"es", Shipped("es"), false},
                                         TLanguageCase{"ru", Shipped("ru"), false}),
                         [](const testing::TestParamInfo<TLanguageCase>& Info) { return std::string(Info.param.Name); });

} // namespace
