// What a screen reader finds in the window and what it can do there, read
// in process through Qt's accessibility interfaces, as the platform bridges
// (AT-SPI on Linux) read them.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "access/AccessibleBoard.h"
#include "access/AccessibleWindow.h"
#include "access/NewsRoute.h"
#include "artwork/Layout.h"
#include "model/BoardText.h"
#include "narration/Phrases.h"
#include "support/WindowFixture.h"
#include "ui/Utf8.h"

namespace zumeko {
namespace {

// The news told, as a reader gets it, on the route the Qt under test takes.
#if ZUMEKO_NEWS_IS_ANNOUNCED
// Announced news shows nowhere: the status holds nothing.
constexpr int kNewsItems = 0;

// Each piece of news, oldest first, as it comes: every announcement the
// window makes, with the object it comes from.
class NewsTold {
 public:
  struct Announcement {
    std::string words;
    QObject* from;
  };

  NewsTold() : before_(QAccessible::installUpdateHandler(&NewsTold::Hear)) { listening_ = this; }
  ~NewsTold() {
    QAccessible::installUpdateHandler(before_);
    listening_ = nullptr;
  }
  NewsTold(const NewsTold&) = delete;
  NewsTold& operator=(const NewsTold&) = delete;

  std::vector<std::string> All(QAccessibleInterface& /*status*/) const {
    std::vector<std::string> news;
    news.reserve(made_.size());
    for (const Announcement& made : made_) news.push_back(made.words);
    return news;
  }
  const std::vector<Announcement>& Announced() const { return made_; }

 private:
  static void Hear(QAccessibleEvent* event) {
    if (event->type() != QAccessible::Announcement) return;
    const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
    listening_->made_.push_back({announcement->message().toStdString(), event->object()});
  }

  static inline NewsTold* listening_ = nullptr;
  QAccessible::UpdateHandler before_;
  std::vector<Announcement> made_;
};
#else
// Each piece of news is a notification inside the status.
constexpr int kNewsItems = static_cast<int>(NewsRoute::kItems);

// The status's child that shows the latest piece of news, or -1 before the
// first.
int LatestNewsIndex(QAccessibleInterface& status) {
  for (int index = 0; index < status.childCount(); ++index) {
    if (!status.child(index)->state().invisible) return index;
  }
  return -1;
}

// The text of each piece of news that a reader finds shown, as it reads it:
// the label inside the notification.
std::vector<std::string> ShownNews(QAccessibleInterface& status) {
  std::vector<std::string> shown;
  for (int index = 0; index < status.childCount(); ++index) {
    QAccessibleInterface* item = status.child(index);
    if (!item->state().invisible) shown.push_back(item->child(0)->text(QAccessible::Name).toStdString());
  }
  return shown;
}

// Each piece of news, oldest first, as the pieces inside the status tell
// them: each keeps its text, and the one after the latest is the oldest.
class NewsTold {
 public:
  std::vector<std::string> All(QAccessibleInterface& status) const {
    std::vector<std::string> news;
    const int latest = LatestNewsIndex(status);
    for (int step = 1; latest >= 0 && step <= kNewsItems; ++step) {
      const QString text = status.child((latest + step) % kNewsItems)->child(0)->text(QAccessible::Name);
      if (!text.isEmpty()) news.push_back(text.toStdString());
    }
    return news;
  }
};
#endif

class AccessibilityTest : public testing::WindowFixture {
 protected:
  AccessibilityTest() {
    // Ticks come only when a test runs one.
    Timer()->stop();
  }

  QAccessibleInterface* Read(Component component) const {
    return QAccessible::queryAccessibleInterface(Find(component));
  }

  // The table that stands for the board's picture, among the window's parts.
  QAccessibleInterface* BoardTable() const {
    return static_cast<AccessibleWindow*>(QAccessible::queryAccessibleInterface(const_cast<GameWindow*>(&window_)))
        ->Board();
  }
  QAccessibleTableInterface* Table() const { return BoardTable()->tableInterface(); }

  // The board as the table reads it, in the text form of a position.
  std::string TableText() const {
    std::string text;
    for (int row = 0; row < Table()->rowCount(); ++row) {
      if (row > 0) text += '/';
      for (int column = 0; column < Table()->columnCount(); ++column) {
        const QString name = Table()->cellAt(row, column)->text(QAccessible::Name);
        text += name == "rood" ? 'r' : name == "groen" ? 'g' : name == "leeg" ? '.' : '?';
      }
    }
    return text;
  }

  // A reader's press on a column's button: the reader's call returns at once,
  // and the move it makes runs on the event loop.
  void Press(int column) {
    QAccessibleActionInterface* actions = ColumnButton(column)->actionInterface();
    ASSERT_NE(actions, nullptr);
    const Board before = state_.board;
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(state_.board, before) << "the press did not wait for its move";
    ASSERT_TRUE(WaitUntilIdle());
  }

  // The game timer's alarm goes off now, and its tick runs to its end; the
  // next comes only when a test runs one.
  void Tick() {
    QMetaObject::invokeMethod(Timer(), "timeout");
    Timer()->stop();
    ASSERT_TRUE(WaitUntilIdle());
  }

  QAccessibleInterface* Window() { return QAccessible::queryAccessibleInterface(&window_); }

  // The window's last child, after its components: the status, which holds
  // the pieces of news where they are notifications.
  QAccessibleInterface* Status() { return Window()->child(Window()->childCount() - 1); }

  // The column whose button a reader finds focused, as "Kolom 4", or "none";
  // "and a cell" if a cell of the table says it is focused too.
  std::string Focused() {
    std::string focused = "none";
    for (int column = 1; column <= kColumnCount; ++column) {
      if (ColumnButton(column)->state().focused) focused = "Kolom " + std::to_string(column);
    }
    for (int row = 0; row < Table()->rowCount(); ++row) {
      for (int column = 0; column < Table()->columnCount(); ++column) {
        if (Table()->cellAt(row, column)->state().focused) focused += " and a cell";
      }
    }
    if (BoardTable()->state().focused) focused += " and the table";
    return focused;
  }

  // The news told, oldest first, as a reader gets it.
  std::vector<std::string> News() { return news_told_.All(*Status()); }
  std::string LastNews() { return News().empty() ? std::string() : News().back(); }

  // A key, as the window gets it while the board has the focus.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Find(Component::BoardPicture()), key, modifiers);
  }

  NewsTold news_told_;
};

struct Readable {
  std::optional<Component> component;  // none for a part of the window's: a column's button, the table
  QAccessible::Role role;
  QString name;
  QString description;
  QStringList actions;
};

TEST_F(AccessibilityTest, TheWindowListsWhatAPlayerNeedsWithTheirRolesNamesAndActions) {
  // One button for both markers of a column, whatever the turn: it plays
  // the marker shown when its press has its turn.
  std::vector<Readable> expected;
  for (int column = 1; column <= kColumnCount; ++column) {
    expected.push_back({std::nullopt, QAccessible::Button, QStringLiteral("Kolom %1").arg(column), "", {"Press"}});
  }
  for (const Placement& placement : kLayout) {
    const Component component = placement.component;
    const bool player = component.side() == Side::Player;
    switch (component.kind()) {
      case Component::Kind::BoardPicture:
        // A part of the window's, in the picture's place.
        expected.push_back({std::nullopt, QAccessible::Table, "Speelbord", FromUtf8(kHelpText), {}});
        break;
      case Component::Kind::Banner:
        // Not news: the result is told once, with the score.
        expected.push_back({component, QAccessible::StaticText, player ? "JIJ WINT" : "IK WIN", "", {}});
        break;
      case Component::Kind::ScoreLabel:
        expected.push_back({component, QAccessible::StaticText, player ? "Jij 0" : "Ik 0", "", {}});
        break;
      case Component::Kind::NewGameButton:
        expected.push_back({component, QAccessible::Button, "Opnieuw", "", {"Press"}});
        break;
      case Component::Kind::Marker:
      case Component::Kind::Disc:
      case Component::Kind::ScoreIcon:
        break;  // pictures that tell a reader nothing the others do not
    }
  }

  QAccessibleInterface* window = Window();
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Zumeko");
  ASSERT_EQ(window->childCount(), static_cast<int>(expected.size()) + 1) << "and the status";
  for (std::size_t index = 0; index < expected.size(); ++index) {
    const Readable& readable = expected[index];
    const std::string what =
        readable.component ? std::string(readable.component->ObjectName()) : readable.name.toStdString();
    QAccessibleInterface* child = window->child(static_cast<int>(index));
    QAccessibleInterface* expected_child = readable.component ? Read(*readable.component)
                                           : readable.role == QAccessible::Table
                                               ? BoardTable()
                                               : ColumnButton(static_cast<int>(index) + 1);
    ASSERT_EQ(child, expected_child) << what << " at " << index;
    EXPECT_EQ(window->indexOfChild(child), static_cast<int>(index)) << what;
    EXPECT_EQ(child->parent(), window) << what;
    EXPECT_EQ(child->role(), readable.role) << what;
    EXPECT_EQ(child->text(QAccessible::Name), readable.name) << what;
    EXPECT_EQ(child->text(QAccessible::Description), readable.description) << what;
    QAccessibleActionInterface* actions = child->actionInterface();
    EXPECT_EQ(actions == nullptr ? QStringList{} : actions->actionNames(), readable.actions) << what;
  }
  QAccessibleInterface* status = Status();
  EXPECT_EQ(status->role(), QAccessible::StatusBar);
  EXPECT_EQ(status->text(QAccessible::Name), "Jij bent aan zet. Jij 0, Ik 0");
  EXPECT_FALSE(status->state().invisible);
  EXPECT_EQ(status->parent(), window);
  // A line of its own for a reader's review of the window: below the board,
  // clear of the scores' line.
  const QRect board = BoardTable()->rect();
  EXPECT_FALSE(status->rect().isEmpty());
  EXPECT_GE(status->rect().top(), board.bottom());
  // The news, where it is not announced: nameless notifications whose one
  // label holds the text, inside the status, so that readers show them in
  // braille and without a role word. Announced news shows nowhere.
  ASSERT_EQ(status->childCount(), kNewsItems);
  for (int news = 0; news < kNewsItems; ++news) {
    QAccessibleInterface* item = status->child(news);
    EXPECT_EQ(status->indexOfChild(item), news);
    EXPECT_EQ(item->role(), QAccessible::Notification);
    EXPECT_EQ(item->text(QAccessible::Name), "");
    EXPECT_TRUE(item->state().invisible) << "nothing to tell yet";
    EXPECT_EQ(item->parent(), status);
    EXPECT_EQ(item->rect(), status->rect()) << "readers skip what has no place";
    ASSERT_EQ(item->childCount(), 1);
    EXPECT_EQ(item->child(0)->role(), QAccessible::StaticText);
    EXPECT_EQ(item->child(0)->parent(), item);
    EXPECT_EQ(item->indexOfChild(item->child(0)), 0);
  }
}

TEST_F(AccessibilityTest, TheTableReadsTheBoardAsDiscsLandAndIsResetByANewGame) {
  // Columns 4 and 5 hold five discs each, so that a disc falls only into row 1.
  SetUpBoard("........./...rg..../...gr..../...rg..../...gr..../...rg....");
  EXPECT_EQ(Table()->rowCount(), 6);
  EXPECT_EQ(Table()->columnCount(), 9);
  EXPECT_EQ(TableText(), "........./...rg..../...gr..../...rg..../...gr..../...rg....");

  Press(4);
  Press(5);  // the green markers are shown: the user makes the computer's move
  EXPECT_EQ(TableText(), "...rg..../...rg..../...gr..../...rg..../...gr..../...rg....");

  // "Opnieuw" is pressed at once, not a moment later as Qt's buttons are.
  Read(Component::NewGameButton())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(state_.board, Board{});
  EXPECT_EQ(TableText(), "........./........./........./........./........./.........");
}

// A column's press plays the marker shown over it: the player's, then, with
// the computer's turn not yet taken, the computer's.
TEST_F(AccessibilityTest, AColumnsPressPlaysTheMarkerShownOverIt) {
  Press(4);
  EXPECT_EQ(TableText(), "........./........./........./........./........./...r.....");
  EXPECT_FALSE(state_.player_turn);
  Press(4);
  EXPECT_EQ(TableText(), "........./........./........./........./...g...../...r.....");
  EXPECT_TRUE(state_.player_turn);
}

// A reader's presses join the game's queue the moment they come: "Opnieuw"
// pressed while the winning disc falls ends that game before the four is
// judged.
TEST_F(AccessibilityTest, APressDuringAMoveWaitsForItsTurn) {
  SetUpBoard("........./........./........./........./........./rrr..gg.g");
  ColumnButton(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  Read(Component::NewGameButton())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(TableText(), "........./........./........./........./........./rrr..gg.g") << "the disc is falling";
  ASSERT_TRUE(WaitUntilIdle());
  Tick();
  EXPECT_EQ(TableText(), "........./........./........./........./........./.........");
  EXPECT_EQ(state_.player_score, 0);
  EXPECT_FALSE(Shown(Component::Banner(Side::Player)));
}

TEST_F(AccessibilityTest, ABlinkingLineStillReadsAsDiscsAndTheScoresSayWhose) {
  SetUpBoard("........./........./........./........./........./rrrr.gg.g");
  Tick();
  Tick();  // the line is hidden on one of two ticks
  EXPECT_EQ(TableText(), "........./........./........./........./........./rrrr.gg.g");
  EXPECT_EQ(Read(Component::ScoreLabel(Side::Player))->text(QAccessible::Name), "Jij 1");
  EXPECT_EQ(Read(Component::ScoreLabel(Side::Computer))->text(QAccessible::Name), "Ik 0");
}

// A whole game as a screen reader hears it: every disc that lands, the
// player's by its row, the computer's by its column and row, then the result
// with its four. The status tells the last move of each side, the latest
// first, and whose turn it is throughout, then the result and the score.
TEST_F(AccessibilityTest, EveryDiscThatLandsAndTheResultAreTold) {
  // The computer answers 3, 2, 1 and 5; the fifth red disc makes four.
  struct Turn {
    int pressed;       // the red marker pressed, or 0 for the tick that answers
    const char* told;  // nothing for the disc that makes four, which the result tells
    const char* status;
  };
  const Turn turns[] = {
      {4, "rij 6", "Jij, kolom 4, rij 6. Ik ben aan zet. Jij 0, Ik 0"},
      {0, "Ik 3 rij 6", "Ik, kolom 3, rij 6. Jij, kolom 4, rij 6. Jij bent aan zet. Jij 0, Ik 0"},
      {7, "rij 6", "Jij, kolom 7, rij 6. Ik, kolom 3, rij 6. Ik ben aan zet. Jij 0, Ik 0"},
      {0, "Ik 2 rij 6", "Ik, kolom 2, rij 6. Jij, kolom 7, rij 6. Jij bent aan zet. Jij 0, Ik 0"},
      {8, "rij 6", "Jij, kolom 8, rij 6. Ik, kolom 2, rij 6. Ik ben aan zet. Jij 0, Ik 0"},
      {0, "Ik 1 rij 6", "Ik, kolom 1, rij 6. Jij, kolom 8, rij 6. Jij bent aan zet. Jij 0, Ik 0"},
      {6, "rij 6", "Jij, kolom 6, rij 6. Ik, kolom 1, rij 6. Ik ben aan zet. Jij 0, Ik 0"},
      {0, "Ik 5 rij 6", "Ik, kolom 5, rij 6. Jij, kolom 6, rij 6. Jij bent aan zet. Jij 0, Ik 0"},
      {9, nullptr, "Jij, kolom 9, rij 6. Ik, kolom 5, rij 6. Ik ben aan zet. Jij 0, Ik 0"},
      {0, "JIJ WINT rij 6 kolom 6 tot 9",
       "Jij, kolom 9, rij 6. Ik, kolom 5, rij 6. JIJ WINT rij 6 kolom 6 tot 9. Jij 1, Ik 0"},
  };
  for (const Turn& turn : turns) {
    const std::string before = LastNews();
    if (turn.pressed != 0) {
      Press(turn.pressed);
    } else {
      Tick();
    }
    EXPECT_EQ(LastNews(), turn.told == nullptr ? before : turn.told);
    EXPECT_EQ(Status()->text(QAccessible::Name), turn.status) << turn.status;
  }

  // The computer's tries while the four blinks are no news.
  const std::vector<std::string> before = News();
  Tick();
  Tick();
  EXPECT_EQ(News(), before);
}

// The user's own press that makes no move is told, with why; so is a new
// game, wherever it comes from, which starts the status afresh.
TEST_F(AccessibilityTest, RefusedPressesAndANewGameAreTold) {
  SetUpBoard("...g...../...r...../...g...../...r...../...g...../...r.....");
  Key(Qt::Key_4);
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(LastNews(), "Kolom 4 is vol");

  SetUpBoard("........./........./........./........./........./rrrr.gg.g");
  Tick();
  EXPECT_EQ(LastNews(), "JIJ WINT rij 6 kolom 1 tot 4");
  Key(Qt::Key_6);
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(LastNews(), "Het spel is voorbij");

  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(LastNews(), "Nieuw spel");
  EXPECT_EQ(Status()->text(QAccessible::Name), "Jij bent aan zet. Jij 1, Ik 0");
}

#if ZUMEKO_NEWS_IS_ANNOUNCED
// Each piece is announced from the window's frame, whose announcements a
// reader takes one after another, however quickly they come.
TEST_F(AccessibilityTest, TheNewsIsAnnouncedFromTheWindow) {
  Key(Qt::Key_Home);
  Key(Qt::Key_N, Qt::ControlModifier);
  Key(Qt::Key_F1);
  ASSERT_GE(news_told_.Announced().size(), 3U) << "a piece for each key";
  for (const NewsTold::Announcement& made : news_told_.Announced()) EXPECT_EQ(made.from, &window_) << made.words;
}
#else
// Each piece of news has an object of its own, which keeps its text while
// later news is told: a reader reads a notification's text when it comes to
// its event, maybe after the next has been sent. Only the latest is shown,
// after a new game too, so that a reader's "read status bar" finds no old
// news.
TEST_F(AccessibilityTest, APieceOfNewsKeepsItsTextWhileLaterNewsIsToldAndOnlyTheLatestIsShown) {
  SetUpBoard("........./........./........./........./........./g........");
  Key(Qt::Key_Home);
  QAccessibleInterface* first = Status()->child(LatestNewsIndex(*Status()))->child(0);
  ASSERT_EQ(first->text(QAccessible::Name), "5 leeg, groen");
  for (int news = 1; news < kNewsItems; ++news) {
    const bool home = news % 2 == 0;
    Key(home ? Qt::Key_Home : Qt::Key_End);
    EXPECT_EQ(first->text(QAccessible::Name), "5 leeg, groen") << "after " << news << " more";
    EXPECT_EQ(ShownNews(*Status()), std::vector<std::string>{home ? "5 leeg, groen" : "6 leeg"})
        << "after " << news << " more";
  }
  Key(Qt::Key_End);
  EXPECT_EQ(first->text(QAccessible::Name), "6 leeg") << "the oldest is told anew only after all the others";

  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(ShownNews(*Status()), std::vector<std::string>{"Nieuw spel"});
}
#endif

// At start the board has the keyboard; Left, Right, Home and End move a
// column cursor, which is the focus on its column's button: a reader names
// the column, and the news tells what the column holds, from the top. The
// table is never focused, nor any of its cells, so that no move and no
// cursor makes a reader read out a row.
TEST_F(AccessibilityTest, TheCursorIsTheFocusedColumnButtonAndTellsWhatItsColumnHolds) {
  QWidget* board = Find(Component::BoardPicture());
  EXPECT_EQ(window_.focusWidget(), board);
  EXPECT_TRUE(board->focusPolicy() & Qt::TabFocus);
  window_.activateWindow();
  ASSERT_TRUE(WaitUntilActive());
  ASSERT_TRUE(board->hasFocus());
  EXPECT_EQ(Focused(), "Kolom 5") << "over the middle column from the start";
  constexpr std::chrono::milliseconds kNewsPatience{5000};
  ASSERT_TRUE(testing::WaitFor(
      "the news \"6 leeg\"", [this] { return LastNews() == "6 leeg"; }, kNewsPatience))
      << "the board's getting the keyboard tells what the cursor's column holds";

  SetUpBoard("....r..../....g..../....r..../....g..../....g..../....r...g");
  struct Step {
    Qt::Key key;
    const char* told;
    const char* focused;
  };
  for (const Step& step :
       {Step{Qt::Key_Right, "6 leeg", "Kolom 6"},
        Step{Qt::Key_Left, "rood, groen, rood, groen, groen, rood", "Kolom 5"},
        Step{Qt::Key_End, "5 leeg, groen", "Kolom 9"}, Step{Qt::Key_Right, "5 leeg, groen", "Kolom 9"},
        Step{Qt::Key_Home, "6 leeg", "Kolom 1"}, Step{Qt::Key_Left, "6 leeg", "Kolom 1"}}) {
    Key(step.key);
    EXPECT_EQ(LastNews(), step.told) << QKeySequence(step.key).toString().toStdString();
    EXPECT_EQ(Focused(), step.focused) << QKeySequence(step.key).toString().toStdString();
  }

  // A disc landing in the cursor's column leaves the focus where it is.
  Press(1);
  EXPECT_EQ(Focused(), "Kolom 1");
  // Without the keyboard no column has the focus.
  board->clearFocus();
  EXPECT_EQ(Focused(), "none");
}

// F1 tells which keys do what; the board's description says the same, for
// a reader that reads it when the board gets the keyboard.
TEST_F(AccessibilityTest, F1TellsTheKeys) {
  Key(Qt::Key_F1);
  EXPECT_EQ(LastNews(), kHelpText);
  EXPECT_EQ(BoardTable()->text(QAccessible::Description), FromUtf8(kHelpText));
  for (const char* key : {"Pijl links", "Home", "End", "Enter", "spatie", "pijl omlaag", "1 tot 9", "G zet het geluid",
                          "Tab", "Control N"}) {
    EXPECT_NE(kHelpText.find(key), std::string_view::npos) << key;
  }
  EXPECT_EQ(kHelpText.find(':'), std::string_view::npos) << "a colon is read aloud";
}

// A window without the game's sounds answers the sound key: there is none.
TEST_F(AccessibilityTest, TheSoundKeyWithoutSoundsTellsThereIsNone) {
  Key(Qt::Key_G);
  EXPECT_EQ(LastNews(), "Geen geluid");
}

// Tab takes the keyboard from the board to "Opnieuw" and back, Shift+Tab too.
// There Enter and Space start a new game, as a click does, and play no disc.
TEST_F(AccessibilityTest, TabReachesOpnieuwWhereEnterAndSpaceStartANewGame) {
  window_.activateWindow();
  ASSERT_TRUE(WaitUntilActive());
  QWidget* board = Find(Component::BoardPicture());
  QWidget* button = Find(Component::NewGameButton());
  const auto tab = [](Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
  };
  tab(Qt::NoModifier);
  EXPECT_EQ(QApplication::focusWidget(), button);
  tab(Qt::NoModifier);
  EXPECT_EQ(QApplication::focusWidget(), board);
  tab(Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), button);

  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SetUpBoard("........./........./........./........./........./...r.....");
    QTest::keyClick(button, key);
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(LastNews(), "Nieuw spel") << QKeySequence(key).toString().toStdString();
    EXPECT_EQ(state_.board, Board{}) << "no disc was played";
  }
}

// Table navigation names a cell's column and row; a review of the window
// reads each row with its header, which stands on the row's line.
TEST_F(AccessibilityTest, TheTableHasColumnAndRowHeaders) {
  QAccessibleInterface* table = BoardTable();
  for (int column = 1; column <= kColumnCount; ++column) {
    for (int row = 1; row <= kRowCount; ++row) {
      QAccessibleTableCellInterface* cell = Table()->cellAt(row - 1, column - 1)->tableCellInterface();
      ASSERT_EQ(cell->columnHeaderCells().size(), 1);
      ASSERT_EQ(cell->rowHeaderCells().size(), 1);
      QAccessibleInterface* column_header = cell->columnHeaderCells().front();
      QAccessibleInterface* row_header = cell->rowHeaderCells().front();
      EXPECT_EQ(column_header->role(), QAccessible::ColumnHeader);
      EXPECT_EQ(column_header->text(QAccessible::Name), QStringLiteral("Kolom %1").arg(column));
      EXPECT_EQ(row_header->role(), QAccessible::RowHeader);
      EXPECT_EQ(row_header->text(QAccessible::Name), QStringLiteral("Rij %1").arg(row));
      EXPECT_EQ(Table()->columnDescription(column - 1), column_header->text(QAccessible::Name));
      EXPECT_EQ(Table()->rowDescription(row - 1), row_header->text(QAccessible::Name));
    }
  }
  ASSERT_EQ(table->childCount(), kCellCount + kRowCount) << "the cells, then the row headers";
  for (int row = 1; row <= kRowCount; ++row) {
    QAccessibleInterface* header = table->child(kCellCount + row - 1);
    EXPECT_EQ(header, Table()->cellAt(row - 1, 0)->tableCellInterface()->rowHeaderCells().front());
    EXPECT_EQ(table->indexOfChild(header), kCellCount + row - 1);
    const QRect first_cell = Table()->cellAt(row - 1, 0)->rect();
    EXPECT_EQ(header->rect().center().y(), first_cell.center().y()) << "on the row's line";
    EXPECT_LT(header->rect().right(), first_cell.left()) << "before its first cell";
  }
}

// Rows, columns and children that are not on the board are answered with
// nothing, never with a cell or a header that is not there.
TEST_F(AccessibilityTest, NothingIsAnsweredOffTheBoard) {
  struct Off {
    int row;
    int column;
  };
  for (const Off off : {Off{-1, 0}, Off{0, -1}, Off{kRowCount, 0}, Off{0, kColumnCount}, Off{-1, -1}, Off{99, 99}}) {
    EXPECT_EQ(Table()->cellAt(off.row, off.column), nullptr) << off.row << ',' << off.column;
  }
  for (const int column : {-5, -1, kColumnCount, 99}) EXPECT_EQ(Table()->columnDescription(column), "") << column;
  for (const int row : {-5, -1, kRowCount, 99}) EXPECT_EQ(Table()->rowDescription(row), "") << row;
  QAccessibleInterface* table = BoardTable();
  for (const int index : {-1, kCellCount + kRowCount, 1000}) EXPECT_EQ(table->child(index), nullptr) << index;
  EXPECT_EQ(Window()->child(Window()->childCount()), nullptr);
  EXPECT_EQ(Status()->child(kNewsItems), nullptr);
  if (kNewsItems > 0) {
    EXPECT_EQ(Status()->child(0)->child(1), nullptr);
  }
}

// The pictures a reader never meets tell it nothing: their interfaces are
// not valid, so Qt's bridge sends none of their events, the markers' shown
// and hidden at every handover among them, and the board picture's getting
// the keyboard, which the cursor's button tells.
TEST_F(AccessibilityTest, PicturesThatAreNotListedAreSilent) {
  for (const Placement& placement : kLayout) {
    const Component::Kind kind = placement.component.kind();
    if (kind != Component::Kind::Disc && kind != Component::Kind::ScoreIcon && kind != Component::Kind::Marker &&
        kind != Component::Kind::BoardPicture) {
      continue;
    }
    EXPECT_FALSE(Read(placement.component)->isValid()) << placement.component.ObjectName();
  }
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(window_.findChild<QWidget*>(QStringLiteral("Cursor")))->isValid());
}

// Once every move would be refused, no column offers its press.
TEST_F(AccessibilityTest, ColumnsOfferNoPressOnceTheGameIsOver) {
  const auto pressable = [this] {
    int offered = 0;
    for (int column = 1; column <= kColumnCount; ++column) {
      offered += static_cast<int>(ColumnButton(column)->actionInterface()->actionNames().size());
    }
    return offered;
  };
  EXPECT_EQ(pressable(), kColumnCount);
  SetUpBoard("........./........./........./........./........./rrrr.gg.g");
  Tick();
  EXPECT_EQ(pressable(), 0);
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(pressable(), kColumnCount);
  SetUpBoard("rgrgrgrgr/grgrgrgrg/rgrgrgrgr/grgrgrgrg/rgrgrgrgr/grgrgrgrg");
  EXPECT_EQ(pressable(), 0) << "a full board";
}

}  // namespace
}  // namespace zumeko
