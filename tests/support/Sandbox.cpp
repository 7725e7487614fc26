#include "support/Sandbox.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "BmpFile/BmpWarnings.h"
#include "Communication/PrinterSerial.h"
#include "Ini/IniStore.h"
#include "Printers/Type_Printer.h"
#include "Protocol/ProtocolGeneric.h"
#include "RQ/MasterController.h"
#include "RQ/PrinterController.h"
#include "support/FakeSystem.h"
#include "support/StandInPrinter.h"

namespace fs = std::filesystem;

Sandbox::Sandbox() : root_(fs::temp_directory_path() / "tq880-XXXXXX") {
    if (mkdtemp(root_.data()) == nullptr) throw std::runtime_error("cannot create " + root_);
    chmod(root_.c_str(), 0755);
    mkdir(storage().c_str(), 0755);
    setenv("EXTERNAL_STORAGE", storage().c_str(), 1);
    setenv("TZ", "UTC0", 1);
    fakeSystem() = {};
    fakeSystem().root = root_;
    restartLibrary();
}

Sandbox::~Sandbox() {
    restartLibrary();
    // Not remove_all: a 32-bit program cannot list the folders of a 64-bit file system under qemu.
    const std::string command = "chmod -R u+rwx '" + root_ + "'; rm -rf '" + root_ + "'";
    [[maybe_unused]] const int status = std::system(command.c_str());
}

void Sandbox::restartLibrary() {
    delete PrinterController::instance;
    PrinterController::commStatus = false;
    is_TavroTQ880 = true;
    PrinterSerial::first_check = true;
    delete Type_Printer::pInstance;
    delete std::exchange(MasterController::instance, nullptr);
    Load_Ini.Reset();
    ProtocolTagGeneric::skipline = true;
    SetBmpFileWarningsOff();
}

std::string Sandbox::path(const std::string& relative) const {
    return root_ + '/' + relative;
}

std::string Sandbox::write(const std::string& relative, std::string_view content) const {
    const fs::path file = path(relative);
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}

void Sandbox::configure(const Settings& values) const {
    if (!fs::exists(iniPath())) MasterController::getInstance()->lerArquivoINI();

    std::ofstream file(iniPath(), std::ios::app);
    for (const auto& [name, value] : values) {
        const std::size_t slash = name.find('/');
        const std::string section = slash == std::string::npos ? "TQ880" : name.substr(0, slash);
        file << '[' << section << "]\n" << name.substr(slash + 1) << '=' << value << '\n';
    }
    file.close();
    MasterController::getInstance()->lerArquivoINI();
}

void Sandbox::useLinkTo(const StandInPrinter& printer) const {
    configure({{"METODO_DE_COMUNICACAO", printer.link()}, {"IP_E_PORTA", printer.address()}});
}

void Sandbox::connectTo(StandInPrinter& printer, const std::string& marker) const {
    useLinkTo(printer);
    Type_Printer::GetInstance(marker);
    if (PrinterController::getInstance()->connect() != 1) throw std::runtime_error("cannot connect");
    printer.take();
    fakeSystem().takeSleeps();
}

std::string contentOf(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}
