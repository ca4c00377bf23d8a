// The game history: every ended game in an SQLite database (through Qt SQL), and the tables
// the Scores screen shows. Nothing here ever stops the game: a database that cannot be used
// leaves the store unavailable, with one sentence saying why and what was done about it.
#pragma once

#include "history/GameStoreSql.h"
#include "history/BesideJob.h"
#include "history/GameJournal.h"
#include "game/GameRecord.h"

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

struct TTopEntry {
    QString Name;
    TPlayerKind Kind = TPlayerKind::Person;
    int Total = 0;
    int64_t Started = 0;
};

struct TPlayerFigures {
    QString Name;
    TPlayerKind Kind = TPlayerKind::Person;
    int Games = 0;
    int Wins = 0;
    double Mean = 0;
    int Best = 0;
    int Zindaros = 0;    // Zindaro rows scored with five equal dice
    int ThirdThrows = 0; // games in which the player took the third throw
};

// One rule set's page of the Scores screen.
struct TScoreTables {
    std::vector<TTopEntry> TopTen;
    std::vector<TPlayerFigures> Players; // most games first
    // While work beside the game keeps the tables from being read: what it is doing.
    QString Working;
};

class TGameStore {
public:
    // Schema versions, kept in PRAGMA user_version; the migrations in GameStore.cpp lead
    // from each to the next.
    static constexpr int SchemaVersion = 6;
    // Games kept for later, one per copy of the game closed mid-game, at most this many.
    static constexpr int MaxKeptGames = 5;
    // A history up to this size has every page checked as it opens (PRAGMA quick_check,
    // about 15 ms for 2 MB, some 2,500 games); a larger one is checked on a thread beside
    // the game, and damage found there is dealt with at the next write. Tests lower it.
    static inline qint64 InlineCheckBytes = 2 << 20;
    // Whether the check beside the game still runs (tests wait on it).
    bool PageCheckRunning() const { return FPageCheck && !FPageCheck->Done(); }
    // Whether work beside the game (an upgrade of the schema, a rebuild of a damaged file,
    // here or in another copy) still runs or is not yet taken up (Poll); until then, ended
    // games wait beside the history and the tables are not read.
    bool Working() const
    {
        return FUpgrade || FRebuild || FWaitingForRebuild;
    }
    // Takes up what work beside the game has finished: the games that waited for it are
    // written. Cheap; the window calls it as it ticks. True when the history has just come
    // back from a rebuild (its games kept for later may be others now).
    bool Poll();
    // ~/.local/share/Qorv/Zindaro/zindaro.sqlite on Linux (the application data folder).
    static QString DefaultPath();

    // Opens the database at Path, creating or upgrading it, and writes the games left
    // waiting beside it. A damaged file is set aside under a new name and the games it still
    // holds readable go into a new one; a newer, locked or unreadable one is left as it is
    // and the store stays unavailable. MakeFolder: the folder of Path is made if missing
    // (the game's own data folder); the tools write only where they are told.
    explicit TGameStore(const QString& Path, bool MakeFolder = true);
    ~TGameStore();
    TGameStore(const TGameStore&) = delete;
    TGameStore& operator=(const TGameStore&) = delete;

    bool Available() const { return FAvailable; }
    const QString& Path() const { return FPath; }
    // Sentences not yet told to the player (empty when none); taking them clears the list.
    QStringList TakeProblems();

    // Writes a game, all of it or nothing, in one transaction rolled back on any failed
    // statement. A game that cannot be written waits, here and in the file beside the
    // history (THistoryJournal), and is written with the next one or on the next start;
    // false and a problem each time a game could not be written, a word when it finally is.
    bool WriteGame(const TGameRecord& Record);
    int PendingGames() const { return static_cast<int>(FPending.size()); }
    // For the tests: the Nth statement of the next writes (BEGIN, each INSERT, COMMIT) fails
    // as on a full disk. 0: none.
    void FailStatementForTest(int N) { FFailAt = N; }

    // The game in progress as it stands after a move (Started: when it began; State: the bytes
    // of SavedGame; empty: no game in progress), kept in this copy's journal together with the
    // games waiting to be written; false when it could not be kept (said once).
    bool KeepPlaying(int64_t Started, const std::string& State);
    const TGameJournal& Journal() const { return FGameJournal; }

    // The game left running when the window closed, put away in one transaction. Each copy
    // of the game keeps its own (a second save of this store replaces its first); beyond
    // MaxKeptGames the oldest is dropped, and that is said. Started is when it began, for
    // its place in the history.
    // AnotherCopy: a game another copy left (in its journal, or in a damaged history), kept
    // beside this copy's own.
    enum class TKeptBy { ThisCopy, AnotherCopy };
    bool SaveGame(const QByteArray& State, int64_t Started, TKeptBy By = TKeptBy::ThisCopy);
    // The newest game kept; false when there is none (or the store cannot be used).
    bool ReadSavedGame(QByteArray* State, int64_t* Started);
    // Takes the game put away out of the store as it continues, so that one window alone
    // plays it on and the history gets it once. Gone: it is no longer there as it was read
    // (another window took it up, or put another game away since). Unknown: the store could
    // not be asked; the game may be continued.
    enum class TTaken { Taken, Gone, Unknown };
    TTaken TakeSavedGame(const QByteArray& State);
    // Drops the game put away if it is still the one read, never one another window has put
    // away since.
    void DropSavedGame(const QByteArray& State);

    // Every game in the order it ended (tests and the export).
    std::vector<TGameRecord> ReadGames();
    // One line per player per game; false with a reason in Error when it fails.
    bool ExportCsv(const QString& File, QString* Error);

    // For each seat, whether the player's total in this finished game beats the best of all
    // their earlier finished games of the same rule set.
    std::vector<bool> NewBests(const TGameRecord& Record);
    // The top ten holds only games the rules can give (RecordBroken): an edited file ranks
    // nothing impossible. Games in which an undo or the hint was used stay out of it.
    TScoreTables Tables(bool Professional);
    // A player's totals of finished games of a rule set, oldest first; the last Count when
    // Count > 0.
    std::vector<int> Totals(const QString& Name, TPlayerKind Kind, bool Professional, int Count = 0);
    // The same totals, lowest first: how they spread, read from a count per total.
    std::vector<int> Spread(const QString& Name, TPlayerKind Kind, bool Professional);

    // The statements behind Tables, Totals and Spread, and the look for a game written
    // already that each write makes.
    static const char* const SameGameSql;
    static const char* const TopTenSql;
    static const char* const FiguresSql;
    static const char* const TotalsSql;
    static const char* const SpreadSql;

private:
    bool Open(bool MayRecover);
    void Close();
    // A damaged history rebuilt beside the game (GameStoreRebuild.cpp): the file is set aside
    // under a name a small note beside it keeps, the games it still holds readable are copied
    // into a new file next to it on a thread of its own, and the new file, complete and
    // checked, is renamed into place; until then the games ended wait beside the history.
    void StartRebuild();
    // A rebuild found under way as the store opens (its note): taken up again, or waited for
    // when another copy of the game runs it. False when there is none.
    bool ResumeRebuild();
    void FinishRebuild();
    void RebuildFrom(const QString& Aside);
    QString RebuildNote() const { return FPath + "-rebuild"; }
    bool WritePending();
    bool WriteOne(const TGameRecord& Record, StoreSql::TFault* Fault);
    TGameRecord ReadGame(qint64 Id);
    void TakeJournal();
    // The journals of copies of the game that were killed: their waiting games join this
    // copy's, their game in progress is kept for Continue Game.
    void TakeLeftJournals();
    // This copy's journal made to hold what it keeps now; false when it could not be.
    bool UpdateGameJournal(QString* Why);
    void Problem(const QString& Sentence);
    // Said every time, not once: a game that waits, a game written at last.
    void Say(const QString& Sentence);
    void Fail(const QString& Sentence);

    QString FPath;
    QString FConnection;
    bool FAvailable = false;
    QStringList FProblems;
    QStringList FTold;
    std::vector<TGameRecord> FPending;
    size_t FWaiting = 0; // the first games of FPending, told already that they wait
    int FFailAt = 0;
    qint64 FSavedId = 0; // the row of the game this store kept last
    std::unique_ptr<TBesideJob> FPageCheck;
    std::unique_ptr<TBesideJob> FUpgrade;
    std::unique_ptr<TBesideJob> FRebuild;
    std::shared_ptr<std::atomic<int>> FRebuildKept; // games the rebuild has copied
    QString FRebuildAside;
    std::unique_ptr<QLockFile> FRebuildLock; // held while this copy rebuilds
    bool FWaitingForRebuild = false;         // another copy rebuilds the file
    bool FMakeFolder = true;
    TGameJournal FGameJournal;
    std::string FPlaying; // the journal's part for the game in progress: its start, its state
};
