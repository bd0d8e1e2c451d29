# One expression evaluated at many points, as the graph editor does: the point is set by a
# statement text, the expression is compiled once.
def work():
    g = {"a": -4.0, "b": 6.0, "c": -4.0}
    code = compile("a * x ** 2 + b * x + c + abs(x) / 3", "<expr>", "eval")
    y = 0.0
    for j in range(120000):
        exec("x = " + repr((j - 60000) / 100), g)
        y = eval(code, g)
    return y
