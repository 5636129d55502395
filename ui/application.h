#pragma once
// The application object: creates the windows in order, shows errors that leave an event
// handler in a message box and goes on, and runs the message loop.
#include <QApplication>

#include <exception>
#include <functional>
#include <new>
#include <string>
#include <vector>

// Ends the program with an exit code (the fatal dictionary message ends it with 1). Passes
// through the window creation to the program entry.
class ProgramExit {
public:
    explicit ProgramExit(int exitCode) : exitCode_(exitCode) {}
    int ExitCode() const { return exitCode_; }

private:
    int exitCode_;
};

// The program's name as its main window and every message box show it.
inline constexpr const char* ProgramTitle = "Krovena";

// A message box with a stop icon and the error's own text.
void ShowException(const QString& message);
// The text of an error as the program shows it: the program's errors carry Windows-1251, an
// encoding error UTF-8.
QString ExceptionMessage(const std::exception& error);
// A plain message box with the text and an OK button; returns when the user has closed it.
void ShowMessage(const QString& message);
// The same with a warning icon, for input the program refuses.
void ShowWarning(const QString& message);

// Makes a window: the reference is set before the constructor runs, then the constructor and
// the window's FormCreate (when it has one) run. An error in FormCreate is shown and the
// creation goes on; an error in the constructor leaves the call.
class FormRegistry {
public:
    template <class Form>
    void CreateForm(Form*& reference);
    // Destroys the windows, the last made first.
    void DestroyForms();
    ~FormRegistry() { DestroyForms(); }

private:
    std::vector<std::function<void()>> destroyers_;
};

// Runs an OnCreate handler under the application's exception handling.
void RunFormCreate(const std::function<void()>& formCreate);

template <class Form>
void FormRegistry::CreateForm(Form*& reference)
{
    void* memory = ::operator new(sizeof(Form));
    reference = static_cast<Form*>(memory);
    try {
        new (memory) Form(nullptr);
    } catch (...) {
        reference = nullptr;
        ::operator delete(memory);
        throw;
    }
    Form* form = reference;
    destroyers_.push_back([form, &reference] {
        if (reference == form) reference = nullptr;
        form->~Form();
        ::operator delete(static_cast<void*>(form));
    });
    if constexpr (requires { form->FormCreate(form); }) {
        RunFormCreate([form] { form->FormCreate(form); });
    }
}

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    void Initialize();
    template <class Form>
    void CreateForm(Form*& reference) { forms_.CreateForm(reference); }
    // Shows the main window when it is not yet shown and runs the loop; the loop's exit code.
    int Run();

    // Catches what an event handler raises: shown, and the loop goes on.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    FormRegistry forms_;
};

// The program entry: the windows in their order, then the message loop. Returns the exit code.
int RunKrovena(int argc, char** argv);
