// Report templates (Korvo's XML format): a template that reads is written and read back the
// same, and prepares into pages with sample data without a crash.

#include "fuzzsupport.h"

#include "core/printing/report.h"
#include "core/printing/templatexml.h"
#include "core/printing/sampledata.h"

using namespace korvo::core;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const std::optional<ReportTemplate> t = TemplateXml::read(fuzz::bytesOf(data, size), &error);
    if (!t) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    const QByteArray written = TemplateXml::write(*t);
    const std::optional<ReportTemplate> again = TemplateXml::read(written, &error);
    FUZZ_CHECK(again);
    FUZZ_CHECK(TemplateXml::write(*again) == written);

    Report report;
    report.setTemplate(*t);
    sample::attachAll(report);
    (void)report.prepare();
    return 0;
}
