{ a module named by a string with a blank gets no remark after its END, which a later run would keep }
UNIT 'a b';
INTERFACE


              {=================================================}
IMPLEMENTATION

END.
