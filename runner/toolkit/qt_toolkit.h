/*
 * Implements the toolkit with two maps: what was declared for each page, and the windows of those
 * now loaded.
 */
#pragma once

#include "toolkit/toolkit.h"

#include <map>
#include <memory>

namespace runner {

class PageWindow;

/// The toolkit in real windows. It needs an `Application`.
class QtToolkit final : public Toolkit {
public:
    QtToolkit();
    // Defined in the source file, where PageWindow is complete, as deleting the windows requires.
    ~QtToolkit() override;

    void declare(Form form, Handlers handlers) override;
    void show(PageName page) override;
    void hide(PageName page) override;
    void release(PageName page) override;
    void end_program() override;
    Extent screen_size() const override;
    Extent outer_size(PageName page) const override;
    void move(PageName page, float left, float top) override;
    void set_text(PageName page, const std::string& text_box, const std::string& text) override;

private:
    struct Declaration {
        Form form;
        Handlers handlers;
    };

    std::map<PageName, Declaration> declared_;
    // A hidden page stays here with its state; release takes it out.
    std::map<PageName, std::unique_ptr<PageWindow>> loaded_;
};

} // namespace runner
