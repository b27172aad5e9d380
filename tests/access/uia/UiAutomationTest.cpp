// The game as a Windows screen reader reads and plays it: through UI
// Automation, the client side of which Wine implements in part. Each call
// the test makes is named when it fails, with what it answered. --game names
// the program, started with the DLLs of the Wine it runs in.

#include <windows.h>

#include <uiautomation.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QPoint>
#include <QString>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "artwork/Layout.h"
#include "packaging/windows/WindowsDesktop.h"

namespace zumeko::testing {
namespace {

using namespace std::chrono_literals;

std::string Hex(HRESULT result) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "0x%08lx", static_cast<unsigned long>(result));
  return text.data();
}

// A COM pointer released when it goes.
template <typename Interface>
class Held {
 public:
  Held() = default;
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  Interface** Out() { return &pointer_; }
  Interface* operator->() const { return pointer_; }
  Interface* get() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

 private:
  Interface* pointer_ = nullptr;
};

QString Take(BSTR text) {
  const QString taken = text == nullptr ? QString() : QString::fromWCharArray(text, SysStringLen(text));
  SysFreeString(text);
  return taken;
}

QString NameOf(IUIAutomationElement* element) {
  BSTR name = nullptr;
  return SUCCEEDED(element->get_CurrentName(&name)) ? Take(name) : QStringLiteral("(no name)");
}

CONTROLTYPEID ControlTypeOf(IUIAutomationElement* element) {
  CONTROLTYPEID type = 0;
  element->get_CurrentControlType(&type);
  return type;
}

// Gathers the texts of the notifications a provider raises. A COM object is
// never deleted through its interface, which has no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class Notifications final : public IUIAutomationNotificationEventHandler {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (id == IID_IUnknown || id == IID_IUIAutomationNotificationEventHandler) {
      *object = static_cast<IUIAutomationNotificationEventHandler*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override { return --references_; }
  HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IUIAutomationElement* /*sender*/, NotificationKind /*kind*/,
                                                    NotificationProcessing /*processing*/, BSTR text,
                                                    BSTR /*activity*/) override {
    const std::lock_guard lock(mutex_);
    texts_.push_back(QString::fromWCharArray(text, SysStringLen(text)));
    return S_OK;
  }
  std::vector<QString> Texts() {
    const std::lock_guard lock(mutex_);
    return texts_;
  }

 private:
  std::atomic<ULONG> references_{1};
  std::mutex mutex_;
  std::vector<QString> texts_;
};
#pragma GCC diagnostic pop

// Wine's UI Automation client answers E_NOTIMPL for a call it does not
// implement yet; Wine 10 implements no control pattern and no notification
// handler. Under Wine such a call must answer just that, so that the day a
// Wine implements it, the test fails and says that its answer can now be
// checked; on Windows every call must succeed.
bool UnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

::testing::AssertionResult Answers(HRESULT result, const char* call) {
  if (SUCCEEDED(result)) {
    if (UnderWine()) {
      return ::testing::AssertionFailure() << "this Wine now implements " << call << ": check what it answers";
    }
    return ::testing::AssertionSuccess();
  }
  if (UnderWine() && result == E_NOTIMPL) {
    std::printf("Wine does not implement %s (E_NOTIMPL)\n", call);
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << call << " answered " << Hex(result);
}

class UiAutomationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString game = QDir::toNativeSeparators(TestArgument("game"));
    ASSERT_FALSE(game.isEmpty()) << "no --game given";
    process_ = Start(QStringLiteral("\"%1\"").arg(game));
    ASSERT_NE(process_.hProcess, nullptr);
    window_ = FindGameWindow(process_.dwProcessId);
    ASSERT_NE(window_, nullptr) << "no window";
    const HRESULT created = CoCreateInstance(CLSID_CUIAutomation8, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                                             reinterpret_cast<void**>(automation_.Out()));
    ASSERT_TRUE(SUCCEEDED(created)) << "CoCreateInstance(CLSID_CUIAutomation8) answered " << Hex(created);
  }

  void TearDown() override {
    if (process_.hProcess == nullptr) return;
    PostMessageW(window_, WM_CLOSE, 0, 0);
    WaitForSingleObject(process_.hProcess, 10000);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }

  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  Held<IUIAutomation> automation_;
};

TEST_F(UiAutomationTest, PresentsTheWindowItsColumnButtonsAndBoardAndPlaysAColumn) {
  Held<IUIAutomationElement> window;
  const HRESULT from_handle = automation_->ElementFromHandle(window_, window.Out());
  ASSERT_TRUE(SUCCEEDED(from_handle) && window) << "IUIAutomation::ElementFromHandle answered " << Hex(from_handle);
  EXPECT_EQ(NameOf(window.get()), QStringLiteral("Zumeko"));
  EXPECT_EQ(ControlTypeOf(window.get()), UIA_WindowControlTypeId);

  // Every part of the window, by its name and control type.
  Held<IUIAutomationCondition> everything;
  ASSERT_TRUE(SUCCEEDED(automation_->CreateTrueCondition(everything.Out())));
  Held<IUIAutomationElementArray> parts;
  const HRESULT found = window->FindAll(TreeScope_Descendants, everything.get(), parts.Out());
  ASSERT_TRUE(SUCCEEDED(found) && parts) << "IUIAutomationElement::FindAll answered " << Hex(found);
  int count = 0;
  parts->get_Length(&count);
  std::map<QString, CONTROLTYPEID> named;
  std::map<QString, IUIAutomationElement*> elements;
  int empty_cells = 0;
  for (int index = 0; index < count; ++index) {
    IUIAutomationElement* part = nullptr;
    if (FAILED(parts->GetElement(index, &part))) continue;
    const QString name = NameOf(part);
    if (name == QStringLiteral("leeg") && ControlTypeOf(part) == UIA_DataItemControlTypeId) ++empty_cells;
    named[name] = ControlTypeOf(part);
    if (elements.count(name) == 0) {
      elements[name] = part;
    } else {
      part->Release();
    }
  }
  for (int column = 1; column <= 9; ++column) {
    const QString button = QStringLiteral("Kolom %1").arg(column);
    EXPECT_EQ(named[button], UIA_ButtonControlTypeId) << button.toStdString();
  }
  EXPECT_EQ(named[QStringLiteral("Opnieuw")], UIA_ButtonControlTypeId);
  EXPECT_EQ(named[QStringLiteral("Speelbord")], UIA_TableControlTypeId);
  EXPECT_EQ(empty_cells, 54) << "the board's cells, all empty";

  // The news as notifications, while a press of "Kolom 4" plays its column.
  Held<IUIAutomation5> with_notifications;
  const HRESULT has_notifications =
      automation_->QueryInterface(IID_IUIAutomation5, reinterpret_cast<void**>(with_notifications.Out()));
  ASSERT_TRUE(SUCCEEDED(has_notifications) && with_notifications)
      << "IUIAutomation5 answered " << Hex(has_notifications);
  Notifications notifications;
  const HRESULT listening =
      with_notifications->AddNotificationEventHandler(window.get(), TreeScope_Subtree, nullptr, &notifications);
  EXPECT_TRUE(Answers(listening, "IUIAutomation5::AddNotificationEventHandler"));
  IUIAutomationElement* column_4 = elements[QStringLiteral("Kolom 4")];
  ASSERT_NE(column_4, nullptr);
  Held<IUnknown> invoke_pattern;
  const HRESULT has_invoke = column_4->GetCurrentPattern(UIA_InvokePatternId, invoke_pattern.Out());
  EXPECT_TRUE(Answers(has_invoke, "IUIAutomationElement::GetCurrentPattern(UIA_InvokePatternId)"));
  if (SUCCEEDED(has_invoke) && invoke_pattern) {
    Held<IUIAutomationInvokePattern> invoke;
    ASSERT_TRUE(SUCCEEDED(
        invoke_pattern->QueryInterface(IID_IUIAutomationInvokePattern, reinterpret_cast<void**>(invoke.Out()))));
    const HRESULT invoked = invoke->Invoke();
    ASSERT_TRUE(SUCCEEDED(invoked)) << "IUIAutomationInvokePattern::Invoke answered " << Hex(invoked);
  } else {
    // Where the button cannot be pressed through UI Automation, a click on
    // its markers plays the column, and what a reader reads must follow.
    const Rect marker = MarkerRect(4);
    Click(window_, QPoint(marker.left + marker.width / 2, marker.top + marker.height / 2));
  }

  // The disc lands: a cell of the board reads "rood".
  EXPECT_TRUE(WaitFor(
      "a cell that reads \"rood\"",
      [&] {
        Held<IUIAutomationElementArray> now;
        if (FAILED(window->FindAll(TreeScope_Descendants, everything.get(), now.Out())) || !now) return false;
        int parts_now = 0;
        now->get_Length(&parts_now);
        for (int index = 0; index < parts_now; ++index) {
          Held<IUIAutomationElement> part;
          if (SUCCEEDED(now->GetElement(index, part.Out())) && NameOf(part.get()) == QStringLiteral("rood")) {
            return true;
          }
        }
        return false;
      },
      10s))
      << "no cell reads \"rood\"";
  if (SUCCEEDED(listening)) {
    EXPECT_TRUE(WaitFor(
        "the notification \"rij 6\"",
        [&] {
          const std::vector<QString> texts = notifications.Texts();
          return std::ranges::find(texts, QStringLiteral("rij 6")) != texts.end();
        },
        10s))
        << notifications.Texts().size() << " notifications, none \"rij 6\"";
    with_notifications->RemoveAllEventHandlers();
  }
  for (auto& [name, element] : elements) element->Release();
}

}  // namespace
}  // namespace zumeko::testing
