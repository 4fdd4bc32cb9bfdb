// Creates a widget, uses the scale, the settings and the tables of the sample
// host, through the installed headers only. Exits 0 when all answer.
#include <OrvaneForms.h>
#include <OrvaneSampleHost.h>

#include <QApplication>
#include <QDir>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Orvane::SampleHost::Install(QDir::tempPath() + "/orvane-consumer.ini");
    Orvane::SampleHost::SetScale(2.0);
    QWidget widget;
    widget.resize(Orvane::Application::DpiHelper::ToDevice(QSize(80, 22)));
    auto& settings = Orvane::Application::Parameters();
    settings.SetInt32("Consumer.Width", widget.width());
    const bool ok = settings.GetInt32("Consumer.Width", 0) == 160
                    && Orvane::SampleHost::Colors().Count() > 0
                    && Orvane::SampleHost::Widths().IsEnableIndex(1);
    return ok ? 0 : 1;
}
