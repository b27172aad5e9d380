// What a screen reader finds in the window and what it can do there, read
// in process through Qt's accessibility interfaces, as the platform bridges
// (AT-SPI on Linux) read them.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "access/ScreenReaderNews.h"
#include "artwork/Layout.h"
#include "model/BoardText.h"
#include "support/FormFixture.h"

namespace zumeko {
namespace {

class AccessibilityTest : public testing::FormFixture {
 protected:
  AccessibilityTest() {
    // Ticks come only when a test runs one.
    Timer()->stop();
  }

  QAccessibleInterface* Read(Component component) const {
    return QAccessible::queryAccessibleInterface(Find(component));
  }

  QAccessibleTableInterface* Table() const { return Read(Component::BoardPicture())->tableInterface(); }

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

  // A reader's press on a marker: the reader's call returns at once, and the
  // move it makes runs on the event loop.
  void Press(Component marker) {
    QAccessibleActionInterface* actions = Read(marker)->actionInterface();
    ASSERT_NE(actions, nullptr);
    const Board before = state_.Board;
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(state_.Board, before) << "the press did not wait for its move";
    ASSERT_TRUE(WaitUntilIdle());
  }

  // The game timer's alarm goes off now, and its tick runs to its end; the
  // next comes only when a test runs one.
  void Tick() {
    QMetaObject::invokeMethod(Timer(), "timeout");
    Timer()->stop();
    ASSERT_TRUE(WaitUntilIdle());
  }

  QAccessibleInterface* Window() { return QAccessible::queryAccessibleInterface(&form_); }

  // The window's children after its components: the status, then the news.
  QAccessibleInterface* Status() { return Window()->child(Window()->childCount() - 1 - kNewsItems); }

  const ScreenReaderNews& NewsReporter() const { return readable_.News(); }

  // What the pieces of news tell, in the order told; the empty ones left out.
  std::vector<std::string> News() const {
    std::vector<std::string> news;
    for (const NewsItem* item : NewsReporter().Items()) {
      if (!item->Text().isEmpty()) news.push_back(item->Text().toStdString());
    }
    return news;
  }
  std::string LastNews() const { return News().empty() ? std::string() : News().back(); }

  // A key, as the window gets it while the board has the focus.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Find(Component::BoardPicture()), key, modifiers);
  }

  static constexpr int kNewsItems = static_cast<int>(ScreenReaderNews::kItems);
};

struct Readable {
  Component component;
  QAccessible::Role role;
  QString name;
  QString description;
  QStringList actions;
};

TEST_F(AccessibilityTest, TheWindowListsWhatAPlayerNeedsWithTheirRolesNamesAndActions) {
  std::vector<Readable> expected;
  for (const Placement& placement : kLayout) {
    const Component component = placement.component;
    const bool player = component.side() == Side::Player;
    switch (component.kind()) {
      case Component::Kind::Marker:
        // Hidden or not, so that a press on a marker just hidden is refused
        // rather than lost on an action that has gone.
        expected.push_back({component,
                            QAccessible::Button,
                            QStringLiteral("Kolom %1").arg(component.column()),
                            player ? "rood" : "groen",
                            {"Press"}});
        break;
      case Component::Kind::BoardPicture:
        expected.push_back({component, QAccessible::Table, "Speelbord", "", {"SetFocus"}});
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
      case Component::Kind::Disc:
      case Component::Kind::ScoreIcon:
        break;  // pictures that tell a reader nothing the others do not
    }
  }

  QAccessibleInterface* window = Window();
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Zumeko");
  ASSERT_EQ(window->childCount(), static_cast<int>(expected.size()) + 1 + kNewsItems) << "the status and the news";
  for (std::size_t index = 0; index < expected.size(); ++index) {
    const Readable& readable = expected[index];
    const std::string what(readable.component.ObjectName());
    QAccessibleInterface* child = window->child(static_cast<int>(index));
    ASSERT_EQ(child, Read(readable.component)) << what << " at " << index;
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
  EXPECT_FALSE(status->rect().isEmpty()) << "a reader's review of the window finds it where the banners are";
  EXPECT_EQ(status->parent(), window);
  for (int news = 0; news < kNewsItems; ++news) {
    QAccessibleInterface* item = window->child(window->childCount() - kNewsItems + news);
    EXPECT_EQ(item->role(), QAccessible::Notification);
    EXPECT_EQ(item->text(QAccessible::Name), "");
    EXPECT_TRUE(item->state().invisible) << "nothing to tell yet";
    EXPECT_EQ(item->parent(), window);
  }
}

TEST_F(AccessibilityTest, TheTableReadsTheBoardAsDiscsLandAndIsResetByANewGame) {
  // Columns 4 and 5 hold five discs each, so that a disc falls only into row 1.
  SetUpBoard("........./...rg..../...gr..../...rg..../...gr..../...rg....");
  EXPECT_EQ(Table()->rowCount(), 6);
  EXPECT_EQ(Table()->columnCount(), 9);
  EXPECT_EQ(TableText(), "........./...rg..../...gr..../...rg..../...gr..../...rg....");

  Press(Component::Marker(Side::Player, 4));
  Press(Component::Marker(Side::Computer, 5));  // the user makes the computer's move
  EXPECT_EQ(TableText(), "...rg..../...rg..../...gr..../...rg..../...gr..../...rg....");

  // "Opnieuw" is pressed at once, not a moment later as Qt's buttons are.
  Read(Component::NewGameButton())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(state_.Board, Board{});
  EXPECT_EQ(TableText(), "........./........./........./........./........./.........");
}

TEST_F(AccessibilityTest, APressOnAHiddenMarkerDoesNothing) {
  Press(Component::Marker(Side::Computer, 4));
  EXPECT_EQ(TableText(), "........./........./........./........./........./.........");
  EXPECT_TRUE(state_.PlayerTurn);
}

// A reader's presses join the game's queue the moment they come: "Opnieuw"
// pressed while the winning disc falls ends that game before the four is
// judged.
TEST_F(AccessibilityTest, APressDuringAMoveWaitsForItsTurn) {
  SetUpBoard("........./........./........./........./........./rrr..gg.g");
  Read(Component::Marker(Side::Player, 4))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  Read(Component::NewGameButton())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(TableText(), "........./........./........./........./........./rrr..gg.g") << "the disc is falling";
  ASSERT_TRUE(WaitUntilIdle());
  Tick();
  EXPECT_EQ(TableText(), "........./........./........./........./........./.........");
  EXPECT_EQ(state_.PlayerScore, 0);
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

// A whole game as a screen reader hears it: every disc that lands, with its
// column and row, then the result with the score. The status says whose
// turn it is throughout, and then the result.
TEST_F(AccessibilityTest, EveryDiscThatLandsAndTheResultAreTold) {
  // The computer answers 3, 2, 1 and 5; the fifth red disc makes four.
  const std::vector<std::pair<int, int>> moves = {{4, 3}, {7, 2}, {8, 1}, {6, 5}, {9, 0}};
  for (const auto& [player, computer] : moves) {
    Press(Component::Marker(Side::Player, player));
    EXPECT_EQ(LastNews(), "Jij: kolom " + std::to_string(player) + ", rij 6");
    EXPECT_EQ(Status()->text(QAccessible::Name), "Ik ben aan zet. Jij 0, Ik 0");
    Tick();
    if (computer != 0) {
      EXPECT_EQ(LastNews(), "Ik: kolom " + std::to_string(computer) + ", rij 6");
      EXPECT_EQ(Status()->text(QAccessible::Name), "Jij bent aan zet. Jij 0, Ik 0");
    }
  }
  EXPECT_EQ(LastNews(), "JIJ WINT. Jij 1, Ik 0");
  EXPECT_EQ(Status()->text(QAccessible::Name), "JIJ WINT. Jij 1, Ik 0");

  // The computer's tries while the four blinks are no news.
  const std::vector<std::string> before = News();
  Tick();
  Tick();
  EXPECT_EQ(News(), before);
}

// The user's own press that makes no move is told, with why; so is a new
// game, wherever it comes from.
TEST_F(AccessibilityTest, RefusedPressesAndANewGameAreTold) {
  SetUpBoard("...g...../...r...../...g...../...r...../...g...../...r.....");
  Key(Qt::Key_4);
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(LastNews(), "Kolom 4 is vol");

  SetUpBoard("........./........./........./........./........./rrrr.gg.g");
  Tick();
  EXPECT_EQ(LastNews(), "JIJ WINT. Jij 1, Ik 0");
  Key(Qt::Key_6);
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(LastNews(), "Het spel is voorbij");

  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(LastNews(), "Nieuw spel");
  EXPECT_EQ(Status()->text(QAccessible::Name), "Jij bent aan zet. Jij 1, Ik 0");
}

// Each piece of news has an object of its own, which keeps its text while
// later news is told: a reader reads a notification's name when it comes to
// its event, maybe after the next has been sent.
TEST_F(AccessibilityTest, APieceOfNewsKeepsItsTextWhileLaterNewsIsTold) {
  Key(Qt::Key_Left);
  const NewsItem* first = NewsReporter().Items().back();
  ASSERT_EQ(first->Text(), "Kolom 4: leeg");
  for (int news = 1; news < kNewsItems; ++news) {
    Key(news % 2 == 0 ? Qt::Key_Left : Qt::Key_Right);
    EXPECT_EQ(first->Text(), "Kolom 4: leeg") << "after " << news << " more";
  }
  Key(Qt::Key_Right);
  EXPECT_EQ(first->Text(), "Kolom 6: leeg") << "the oldest is told again only after all the others";
}

// At start the board has the keyboard; Left, Right, Home and End move a
// column cursor, which is told with what its column holds, from the top.
TEST_F(AccessibilityTest, TheBoardHasTheFocusAndTheCursorTellsItsColumn) {
  QWidget* board = Find(Component::BoardPicture());
  EXPECT_EQ(form_.focusWidget(), board);
  EXPECT_TRUE(board->focusPolicy() & Qt::TabFocus);

  SetUpBoard("........./........./........./........./....g..../....r...g");
  struct Step {
    Qt::Key key;
    const char* told;
  };
  for (const Step& step : {Step{Qt::Key_Right, "Kolom 6: leeg"}, Step{Qt::Key_Left, "Kolom 5: 4 leeg, groen, rood"},
                           Step{Qt::Key_End, "Kolom 9: 5 leeg, groen"}, Step{Qt::Key_Right, "Kolom 9: 5 leeg, groen"},
                           Step{Qt::Key_Home, "Kolom 1: leeg"}, Step{Qt::Key_Left, "Kolom 1: leeg"}}) {
    Key(step.key);
    EXPECT_EQ(LastNews(), step.told) << QKeySequence(step.key).toString().toStdString();
  }
}

// Table navigation names a cell's column and row.
TEST_F(AccessibilityTest, TheTableHasColumnAndRowHeaders) {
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
  EXPECT_EQ(Read(Component::BoardPicture())->childCount(), kCellCount) << "the headers are no children";
}

// Once every move would be refused, no marker offers its press.
TEST_F(AccessibilityTest, MarkersOfferNoPressOnceTheGameIsOver) {
  const auto pressable = [this] {
    int offered = 0;
    for (const Side side : kSides) {
      for (int column = 1; column <= kColumnCount; ++column) {
        offered += static_cast<int>(Read(Component::Marker(side, column))->actionInterface()->actionNames().size());
      }
    }
    return offered;
  };
  EXPECT_EQ(pressable(), kMarkerCount);
  SetUpBoard("........./........./........./........./........./rrrr.gg.g");
  Tick();
  EXPECT_EQ(pressable(), 0);
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(pressable(), kMarkerCount);
  SetUpBoard("rgrgrgrgr/grgrgrgrg/rgrgrgrgr/grgrgrgrg/rgrgrgrgr/grgrgrgrg");
  EXPECT_EQ(pressable(), 0) << "a full board";
}

}  // namespace
}  // namespace zumeko
