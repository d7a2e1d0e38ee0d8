/*
 * Runs a thread that writes queued batches of records to a new file in one transaction. The
 * interface thread adds to the queue under the mutex and wakes the writer, which takes the whole
 * queue at once and writes it without holding the lock. Finish lets the queue drain before the
 * commit, while Abandon leaves without one.
 */
#include "app/jobfile/NewFileWriter.h"

// The thread starts here, so m_thread must stay the last member declared: Run uses the others.
NewFileWriter::NewFileWriter(std::string path, std::string previous)
    : m_path{std::move(path)},
      m_previous{std::move(previous)}, m_done{CreateEventA(nullptr, TRUE, FALSE, nullptr)}, m_thread{[this] { Run(); }}
{
}

NewFileWriter::~NewFileWriter()
{
    // Without an ending the thread could wait for ever and the join with it. After Finish this
    // changes nothing, as End keeps the first ending.
    Abandon();
    m_thread.join();
}

void NewFileWriter::Hand(SpooledWrites writes, int events)
{
    {
        const std::scoped_lock lock{m_mutex};
        m_writes.insert(m_writes.end(), std::make_move_iterator(writes.begin()), std::make_move_iterator(writes.end()));
        m_events += events;
    }
    m_handed.notify_one();
}

void NewFileWriter::End(Ending ending)
{
    {
        const std::scoped_lock lock{m_mutex};
        if (m_ending == Ending::None)
            m_ending = ending;
    }
    m_handed.notify_one();
}

void NewFileWriter::Finish()
{
    End(Ending::Finish);
}

void NewFileWriter::Abandon()
{
    End(Ending::Abandon);
}

void NewFileWriter::Run()
{
    m_outcome = WriteFile();
    if (m_outcome != NewFileOutcome::Written)
        m_failed = true;
    // Comes last, because m_outcome has neither lock nor atomic and may be read only after this
    // event.
    SetEvent(m_done.get());
}

NewFileOutcome NewFileWriter::WriteFile()
{
    DbRemoveFile(m_path);
    const UniqueDb file{DbOpen(m_path)};
    if (!file)
        return NewFileOutcome::NotCreated;
    const UniqueDb previous{m_previous.empty() ? DB_NO_HANDLE : DbOpenToRead(m_previous)};
    DbTransaction whole{file.get()};
    SpoolWriter writer{file.get(), previous.get()};
    if (const NewFileOutcome outcome = WriteHanded(writer); outcome != NewFileOutcome::Written)
        return outcome;
    if (!whole.Commit())
        return NewFileOutcome::RecordsLost;
    return DbVerify(file.get()) ? NewFileOutcome::Written : NewFileOutcome::NotSound;
}

// Until the interface thread says that all is handed, or gives up.
NewFileOutcome NewFileWriter::WriteHanded(SpoolWriter& writer)
{
    for (;;) {
        SpooledWrites writes;
        int events = 0;
        Ending ending = Ending::None;
        {
            std::unique_lock lock{m_mutex};
            m_handed.wait(lock, [this] { return !m_writes.empty() || m_ending != Ending::None; });
            writes = std::exchange(m_writes, {});
            events = std::exchange(m_events, 0);
            ending = m_ending;
        }
        if (ending == Ending::Abandon)
            return NewFileOutcome::RecordsLost;
        // After a failure later batches are still taken and counted, but no longer written.
        if (!m_failed && !writer.Write(writes))
            m_failed = true;
        m_eventsWritten += events;
        // A last batch that came with Finish takes one more turn, which finds the queue empty.
        if (ending == Ending::Finish && writes.empty())
            return m_failed ? NewFileOutcome::RecordsLost : NewFileOutcome::Written;
    }
}
