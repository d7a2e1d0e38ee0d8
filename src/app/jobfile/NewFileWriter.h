// The thread that writes a save's new file, so that the thread that serves takes, keys and clients waits for no disk.
#pragma once

#include "job/files/RecordSpool.h"
#include "platform/base/Handles.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

enum class NewFileOutcome {
    Written,
    NotCreated,
    RecordsLost,
    NotSound
};

// Owns the new file from its making to its check: creates it in place of any file of that name, writes what it is
// handed in one transaction, commits it, reads every record back and closes it. Named records that the spool carries
// over come from the previous generation through a read-only handle of its own. Nothing else touches the file until
// the writer is done.
class NewFileWriter {
public:
    // An empty previous path: there is no generation before.
    NewFileWriter(std::string path, std::string previous);
    // Abandons what is not finished; the file is left uncommitted.
    ~NewFileWriter();
    NewFileWriter(const NewFileWriter&) = delete;
    NewFileWriter& operator=(const NewFileWriter&) = delete;

    // Writes are carried out in the order in which they are handed.
    void Hand(SpooledWrites writes, int events);
    // Nothing more comes: the file is committed and checked.
    void Finish();
    // The file will not be committed.
    void Abandon();

    // Signalled once the writer has closed the file, whatever the outcome.
    HANDLE Done() const { return m_done.get(); }
    // The outcome, once Done is signalled.
    NewFileOutcome Outcome() const { return m_outcome; }
    // Whether a write has failed, so that no more need be made.
    bool HasFailed() const { return m_failed; }
    int EventsWritten() const { return m_eventsWritten; }

private:
    enum class Ending {
        None,
        Finish,
        Abandon
    };

    void Run();
    NewFileOutcome WriteFile();
    NewFileOutcome WriteHanded(SpoolWriter& writer);
    void End(Ending ending);

    const std::string m_path;
    const std::string m_previous;
    UniqueHandle m_done;
    std::mutex m_mutex;
    std::condition_variable m_handed;
    SpooledWrites m_writes;
    int m_events = 0;
    Ending m_ending = Ending::None;
    std::atomic<bool> m_failed = false;
    std::atomic<int> m_eventsWritten = 0;
    NewFileOutcome m_outcome = NewFileOutcome::RecordsLost;
    std::thread m_thread;
};
