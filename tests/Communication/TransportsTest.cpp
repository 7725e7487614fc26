#include <fcntl.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <termios.h>

#include "Communication/PrinterEthernet.h"
#include "Communication/PrinterSerial.h"
#include "Printers/Type_Printer.h"
#include "RQ/MasterController.h"
#include "RQ/PrinterController.h"
#include "TQ880.h"
#include "support/LibraryTest.h"
#include "support/Process.h"
#include "support/StandInPrinter.h"

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

namespace {

PrinterController& controller() {
    return *PrinterController::getInstance();
}

// Every byte value, in a cycle that no buffer size shares.
std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    // The remainder 256 narrows to 0, so a cycle is 257 bytes long. As 257 is prime, a block of
    // 4096 bytes that is lost or sent twice shifts the pattern and shows up in the comparison.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 257);
    return bytes;
}

// ---- What holds on every link

class Link : public LibraryTest, public testing::WithParamInterface<std::string> {
protected:
    StandInPrinter printer{GetParam()};
};

TEST_P(Link, ASlowPrinterGetsEveryByte) {
    sandbox.connectTo(printer);
    printer.bytesPerTurn = 500;
    const std::string job = pattern(400000);
    EXPECT_TRUE(controller().sendAll(job));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both 400,000-byte strings on a
    // mismatch.
    EXPECT_TRUE(printer.take() == job);
}

// The job has to be larger than what the link can buffer, or the write would finish without ever
// waiting for the stalled printer. The upper bound of 30 s leaves room for the steps by which the
// clock moves on.
TEST_P(Link, AWriteGivesUpTwentySecondsAfterThePrinterStalls) {
    sandbox.connectTo(printer);
    printer.stallAfter(1000);
    const auto start = fakeSystem().steadyClock;
    EXPECT_FALSE(controller().sendAll(pattern(1000000)));
    EXPECT_THAT(fakeSystem().steadyClock - start, testing::AllOf(testing::Ge(20s), testing::Lt(30s)));
}

TEST_P(Link, AHangUpFailsTheWriteAndTheNextConnectionWorks) {
    sandbox.connectTo(printer);
    printer.hangUpAfter(1000);
    EXPECT_FALSE(controller().sendAll(pattern(1000000)));
    // Writing to a closed socket raises SIGPIPE by default, which would end the whole test
    // process. The call has to come back with false instead, and the link stays unusable until
    // connect is called again.
    EXPECT_FALSE(controller().sendAll("again, with no SIGPIPE"));

    printer.comeBack();
    ASSERT_EQ(controller().connect(), 1);
    EXPECT_TRUE(controller().sendAll("next"));
    EXPECT_EQ(printer.take(), "next");
}

// A short read is a normal result: of the five bytes, the first call takes abc and the second asks
// for 4 but gets de. The c and the dot left in the buffer show that receive writes only the bytes
// it counts and adds no terminator.
TEST_P(Link, AReadAnswersWhatArrivedAndLeavesTheRest) {
    sandbox.connectTo(printer);
    char buffer[] = "....";
    EXPECT_EQ(controller().receive(buffer, 3), 0);
    printer.say("abcde");
    EXPECT_EQ(controller().receive(buffer, 3), 3);
    EXPECT_EQ(controller().receive(buffer, 4), 2);
    EXPECT_STREQ(buffer, "dec.");
}

// A child process must see the same descriptors before and after the connection, so the link's own
// has to be closed on exec.
TEST_P(Link, TheDescriptorIsClosedOnceAndNotInherited) {
    const int before = openDescriptors();
    const std::string childSees = "ls /proc/self/fd";
    const std::string inheritedBefore = runCommand(childSees).output;
    sandbox.connectTo(printer);
    ASSERT_EQ(controller().connect(), 1);
    EXPECT_EQ(runCommand(childSees).output, inheritedBefore);

    EXPECT_EQ(controller().disconnect(), 1);
    printer.take();
    // open returns the lowest free number, which is normally the one that the link just gave up. A
    // second disconnect that closed it again would lower the final count, and a late write would
    // succeed on /dev/null instead of failing.
    const FileDescriptor sameNumber(open("/dev/null", O_WRONLY));
    EXPECT_EQ(controller().disconnect(), 1);
    EXPECT_FALSE(controller().sendAll("to a closed link"));
    EXPECT_EQ(openDescriptors(), before + 1);
}

// An fd_set holds only descriptors below FD_SETSIZE, and using select on a higher one is
// undefined. A link that waits for its descriptor must therefore work without that limit.
TEST_P(Link, WorksAtADescriptorBeyondSelectsRange) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // An unprivileged process may raise its soft limit only up to the hard one.
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 2 * FD_SETSIZE);
    setrlimit(RLIMIT_NOFILE, &limit);
    std::vector<FileDescriptor> filler;
    // Since open hands out the lowest free number, all numbers below the last one are taken when
    // the loop ends. The filler must stay open during the search, or the link would get a low
    // descriptor again.
    do {
        filler.emplace_back(open("/dev/null", O_RDONLY));
        ASSERT_TRUE(filler.back().isOpen());
    } while (filler.back().get() < FD_SETSIZE + 100);

    sandbox.useLinkTo(printer);
    EXPECT_EQ(TQ880_eBuscarPortaVelocidade(), 1);
}

INSTANTIATE_TEST_SUITE_P(, Link, testing::Values("SERIAL", "USB", "ETHERNET"));

using Transports = LibraryTest;

// Pauses are in milliseconds and the lengths sit on the edges of the rules. USB adds a second
// pause from 200 to 201 bytes. Ethernet does not simply grow with the length: 51 bytes pause for
// 50, 200 bytes do not pause, and 201 bytes pause again.
TEST_F(Transports, EachLinkPausesByTheLengthOfAWrite) {
    const struct {
        const char* link;
        std::size_t length;
        std::vector<int> pauses;
    } cases[] = {
        {"USB", 50, {}},        {"USB", 200, {100}},   {"USB", 201, {100, 200}}, {"ETHERNET", 50, {}},
        {"ETHERNET", 51, {50}}, {"ETHERNET", 200, {}}, {"ETHERNET", 201, {50}},  {"SERIAL", 300, {}},
    };
    for (const auto& c : cases) {
        // The controller is a single shared instance, so without a restart the next case would
        // begin with the state that the last link left behind.
        Sandbox::restartLibrary();
        StandInPrinter printer(c.link);
        sandbox.connectTo(printer);
        EXPECT_TRUE(controller().sendAll(std::string(c.length, 'x')));
        EXPECT_EQ(fakeSystem().takeSleeps(), c.pauses) << c.link << ' ' << c.length;
    }
}

// The whole budget is spent when nothing arrives, and the call then returns 0 rather than an
// error. Ethernet has no budget and answers at once.
TEST_F(Transports, EachLinkWaitsItsOwnTimeForASilentPrinter) {
    const std::pair<const char*, std::chrono::milliseconds> cases[] = {
        {"SERIAL", 100ms}, {"USB", 200ms}, {"ETHERNET", 0ms}};
    for (const auto& [link, budget] : cases) {
        Sandbox::restartLibrary();
        StandInPrinter printer(link);
        sandbox.connectTo(printer);
        const auto start = fakeSystem().steadyClock;
        char reply[20];
        EXPECT_EQ(controller().receive(reply, sizeof reply), 0);
        EXPECT_EQ(fakeSystem().steadyClock - start, budget) << link;
    }
}

// ---- Serial and USB

TEST_F(Transports, TheSerialLineIsSetTo8N1At115200) {
    StandInPrinter printer("SERIAL");
    // O_NOCTTY keeps the node from becoming the controlling terminal of the test process.
    const FileDescriptor node(open(sandbox.path("dev/ttyS1").c_str(), O_RDWR | O_NOCTTY));
    termios line{};
    tcgetattr(node.get(), &line);
    // Two stop bits and hardware flow control are switched on first, so the test fails if opening
    // the link merely keeps the line as it finds it.
    line.c_cflag |= CSTOPB | CRTSCTS;
    tcsetattr(node.get(), TCSANOW, &line);
    sandbox.configure({{"VELOCIDADE", "9600"}});

    sandbox.connectTo(printer);

    tcgetattr(node.get(), &line);
    // The configured 9600 is overridden, and the speed in use is written back to the INI file.
    EXPECT_EQ(cfgetospeed(&line), speed_t{B115200});
    EXPECT_EQ(line.c_cflag & (CSIZE | CSTOPB | PARENB | CRTSCTS | CLOCAL), tcflag_t{CS8 | CLOCAL});
    // ICRNL would turn a carriage return in a reply into a line feed, and IXON would take the
    // bytes 0x11 and 0x13 as flow control instead of data.
    EXPECT_EQ(line.c_iflag & (IXON | ICRNL), 0u);
    EXPECT_THAT(contentOf(sandbox.iniPath()), testing::HasSubstr("\nVELOCIDADE=115200\n"));
}

// A plain file can be opened but has no line settings, so the failure comes after the open. The
// descriptor must be closed on that path too.
TEST_F(Transports, ASerialNodeThatIsNoTerminalDoesNotOpen) {
    sandbox.write("dev/ttyS1", "");
    const int before = openDescriptors();
    EXPECT_EQ(controller().connect(), 0);
    EXPECT_EQ(openDescriptors(), before);
}

// Each entry is compared with the one before it: gaps of 5 s and 30 s wait, gaps of 35 s and 70 s
// do not. The last entry comes 58.5 minutes later, at an earlier minute of its hour, and waits
// too, so plain elapsed time does not describe the rule.
TEST_F(Transports, ASerialOpenSoonAfterTheLastOneWaitsHalfASecond) {
    StandInPrinter printer("SERIAL");
    sandbox.configure({});
    const auto midnight = std::chrono::system_clock::from_time_t(0);
    const std::pair<std::chrono::seconds, bool> opens[] = {
        {10h, false},
        {10h + 5s, true},
        {10h + 40s, false},
        {10h + 1min + 50s, false},
        {10h + 2min + 20s, true},
        {11h + 3min + 10s, false},
        {12h + 1min + 40s, true},
    };
    PrinterSerial serial;
    for (const auto& [time, waits] : opens) {
        fakeSystem().wallClock = midnight + time;
        EXPECT_EQ(serial.startCommunication(), 1);
        // The flag serves as the element count: true gives a list with one 500, false an empty
        // list.
        EXPECT_EQ(fakeSystem().takeSleeps(), std::vector<int>(waits, 500)) << time.count();
    }
}

// The first printer is asked but has no reply to give, so the scan moves on. The second answers,
// which sets both the port index and the model, and the third must not receive a single byte.
TEST_F(Transports, TheUsbScanStopsAtTheFirstPrinterThatNamesItself) {
    StandInPrinter silent("USB", 1);
    StandInPrinter wanted("USB", 2);
    StandInPrinter later("USB", 3);
    silent.replies.clear();
    sandbox.useLinkTo(wanted);

    EXPECT_EQ(controller().connectUsb(), 1);

    EXPECT_EQ(settings().indicePorta, 2);
    EXPECT_EQ(Type_Printer::GetInstance()->getType(), TIPO_TQ_880);
    EXPECT_NE(silent.take(), "");
    EXPECT_EQ(later.take(), "");
}

// ---- TCP

TEST_F(Transports, AnAddressIsSplitOrRejected) {
    // The parsed host and port are observed through the log. Logging is switched on only after
    // configure, so that the captured lines come from getHostIni alone.
    const auto parse = [&](const std::string& address) {
        sandbox.configure({{"IP_E_PORTA", address}});
        settings().logAtivo = '1';
        const auto lines = logLines(consoleOf([] { PrinterEthernet().getHostIni(); }).out);
        settings().logAtivo = '0';
        return lines;
    };
    EXPECT_THAT(parse("10.0.0.7:9100"), ElementsAre("INFO getHostIni: PrintherEthernet: Achou dois pontos.",
                                                    "INFO getHostIni: PrintherEthernet: Host = 10.0.0.7",
                                                    "INFO getHostIni: PrintherEthernet: Porta = 9100"));
    // Without a colon the port falls back to 3000.
    EXPECT_THAT(parse("10.0.0.7"), Contains("INFO getHostIni: PrintherEthernet: Porta = 3000"));
    EXPECT_THAT(parse("192.168.000.050:1"),
                Contains("INFO getHostIni: PrintherEthernet: Host = 192.168.000.050"));
    EXPECT_THAT(parse("10.0.0.7:65535"), Contains("INFO getHostIni: PrintherEthernet: Porta = 65535"));
    // The other forms that the connection reads.
    for (const char* address : {"0x7f.0.0.1", "10.1:9100", "10.0.0.7: 9100", "10.0.0.7:9100x"}) {
        EXPECT_THAT(parse(address), Contains(testing::StartsWith("INFO getHostIni: PrintherEthernet: Porta")))
            << address;
    }
    // An absent address, which includes the word NULL with or without a port, gets a message of
    // its own that does not quote the setting.
    for (const char* missing : {"", "NULL", "NULL:1"}) {
        EXPECT_THAT(parse(missing),
                    ElementsAre("ERROR getHostIni: PrinterEthernet: IP da impressora incorreto !"))
            << missing;
        EXPECT_EQ(PrinterEthernet().startCommunication(), 0);
    }
    // Trailing text after a port number is accepted above, but a port without leading digits is
    // refused, as is one outside 1 to 65535. The part 08 fails although 050 passes, which fits
    // numbers where a leading zero means octal.
    for (const std::string bad : {"printer.local:9100", "localhost", "999.1.1.1", "1.2.3.4.5", "1..3.4",
                                  "10.0.0.08", "10.0.0.7:abc", "10.0.0.7:0", "10.0.0.7:", "10.0.0.7:-1",
                                  "127.000.000.0001", "127.0.0.1:0000009100", "127.0.0.1:65536"}) {
        EXPECT_THAT(parse(bad), ElementsAre("ERROR getHostIni: PrinterEthernet: IP da impressora incorreto ! "
                                            "IP_E_PORTA = " +
                                            bad))
            << bad;
        EXPECT_EQ(PrinterEthernet().startCommunication(), 0);
    }
}

// Both calls fail while reading the address, each logging the error once, and neither gets as far
// as creating a socket. The result is 0 here, while an address that is valid but cannot be reached
// gives -3.
TEST_F(Transports, AnAddressThatIsNoAddressFailsTheCallsWithoutAConnection) {
    const Console console = consoleOf([&] {
        sandbox.configure({{"METODO_DE_COMUNICACAO", "ETHERNET"},
                           {"IP_E_PORTA", "printer.local:9100"},
                           {"SISTEMA/LOG", "1"}});
        char out[5];
        EXPECT_EQ(TQ880_eBuscarPortaVelocidade(), 0);
        EXPECT_EQ(TQ880_iAcionarGaveta(out, 0), 0);
    });

    EXPECT_THAT(logLines(console.out),
                Contains("ERROR getHostIni: PrinterEthernet: IP da impressora incorreto ! "
                         "IP_E_PORTA = printer.local:9100")
                    .Times(2));
    EXPECT_THAT(console.out, testing::Not(testing::HasSubstr("Criando Socket")));
}

TEST_F(Transports, ARefusedConnectionIsMinusThree) {
    // A port that is bound but not listening refuses connections at once, and no other process can
    // take it during the test.
    const BoundPort notListening;
    const Console console = consoleOf([&] {
        sandbox.configure({{"METODO_DE_COMUNICACAO", "ETHERNET"},
                           {"IP_E_PORTA", notListening.address},
                           {"SISTEMA/LOG", "1"}});
        char out[5];
        EXPECT_EQ(TQ880_eBuscarPortaVelocidade(), -3);
        EXPECT_EQ(TQ880_iAcionarGaveta(out, 0), 0);
    });

    EXPECT_THAT(logLines(console.out), Contains("ERROR open_port: Erro na conexao com o TQ880L.").Times(2));
    // After a failed connection the drawer command must not be attempted, which would log a
    // second, misleading error.
    EXPECT_THAT(console.out, testing::Not(testing::HasSubstr("Erro ao enviar buffer.")));
}

TEST_F(Transports, AnUnansweredConnectionIsMinusThreeAfterThreeSeconds) {
    // A listener whose queue is full drops further requests.
    const BoundPort port;
    listen(port.fd.get(), 0);
    sandbox.configure({{"IP_E_PORTA", port.address}});
    // This connection is never accepted, so it keeps the queue full and the next request goes
    // unanswered instead of being refused.
    PrinterEthernet first;
    ASSERT_EQ(first.startCommunication(), 1);

    const auto start = fakeSystem().steadyClock;
    EXPECT_EQ(PrinterEthernet().startCommunication(), -3);
    EXPECT_EQ(fakeSystem().steadyClock - start, 3s);
}

// The kernel takes 300 bytes into the socket's buffer at once, so a successful write does not
// prove that the printer got them. sendAll has to notice the hang-up, and in the second half the
// stall, before it reports success.
TEST_F(Transports, AJobThatOnlyTheSocketsBufferTookHasFailed) {
    StandInPrinter printer("ETHERNET");
    sandbox.connectTo(printer);
    printer.hangUpAfter(10);
    EXPECT_FALSE(controller().sendAll(pattern(300)));

    printer.comeBack();
    ASSERT_EQ(controller().connect(), 1);
    printer.stallAfter(10);
    EXPECT_FALSE(controller().sendAll(pattern(60000)));
}

// Here the connection is not closed, its packets just stop getting through. The missing
// acknowledgement is the only sign of failure, and the test is skipped where the system cannot
// simulate this.
TEST_F(Transports, AJobThatThePrinterNeverAcknowledgedHasFailed) {
    StandInPrinter printer("ETHERNET");
    sandbox.connectTo(printer);
    if (!printer.dropOffTheNetwork()) GTEST_SKIP() << "no IP_MINTTL here";
    EXPECT_FALSE(controller().sendAll(pattern(300)));
    EXPECT_EQ(printer.take(), "");
}

// Closing a TCP socket that still holds unread data usually resets the connection, which can
// destroy output the printer has not read yet. A read of 0 on the printer's side means an orderly
// end, while a reset would give -1.
TEST_F(Transports, AReplyLeftUnreadDoesNotResetTheConnection) {
    const BoundPort port;
    listen(port.fd.get(), 1);
    sandbox.configure({{"IP_E_PORTA", port.address}});
    PrinterEthernet link;
    ASSERT_EQ(link.startCommunication(), 1);
    const FileDescriptor printer(accept(port.fd.get(), nullptr, nullptr));
    char byte = 0x12;
    ASSERT_EQ(write(printer.get(), &byte, 1), 1);

    link.closeConnection();

    EXPECT_EQ(read(printer.get(), &byte, 1), 0);
}

}  // namespace
